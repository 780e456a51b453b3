#include "engine/reflect/JsonParse.h"

#include <vector>

namespace engine {

using nlohmann::json;

namespace {

// Builds the document from the parser's events, as nlohmann's own builder does, but keeps the
// containers it is in so that an error can name its place, and refuses deep nesting before it
// costs a deep recursion anywhere later.
class DocumentBuilder {
public:
    explicit DocumentBuilder(json& root) : root_(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(json::number_integer_t v) { return Put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return Put(v); }
    bool string(json::string_t& v) { return Put(std::move(v)); }
    bool binary(json::binary_t& v) { return Put(json::binary(std::move(v))); }
    bool start_object(size_t) { return Open(json::object()); }
    bool start_array(size_t) { return Open(json::array()); }
    bool key(json::string_t& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool parse_error(size_t, const std::string& token, const nlohmann::detail::exception& e) {
        // The lexer reads numbers beyond double's range as infinite and reports them as out of range.
        if (dynamic_cast<const json::out_of_range*>(&e)) {
            error_ = Where() + "expected a number within range, got " + token;
        } else {
            // nlohmann's own tag ("[json.exception.parse_error.101] ") says nothing to the reader.
            const std::string_view what = e.what();
            const size_t tag = what.starts_with('[') ? what.find("] ") : std::string_view::npos;
            error_ = "invalid JSON: " + std::string(tag == std::string_view::npos ? what : what.substr(tag + 2));
        }
        return false;
    }

    const std::string& error() const { return error_; }

private:
    json* Insert(json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        json& member = container[key_];
        member = std::move(value);
        return &member;
    }
    bool Put(json&& value) {
        Insert(std::move(value));
        return true;
    }
    bool Open(json&& container) {
        if (open_.size() >= kMaxJsonDepth) {
            error_ = Where() + "expected at most " + std::to_string(kMaxJsonDepth) + " levels of nesting";
            return false;
        }
        open_.push_back(Insert(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    // "levels[3].scoreToNext: " for the value being read, empty at the top.
    std::string Where() const {
        std::string path;
        for (size_t i = 0; i < open_.size(); ++i) {
            const json& container = *open_[i];
            const json* child = i + 1 < open_.size() ? open_[i + 1] : nullptr;
            if (container.is_array()) {
                const size_t index = child ? static_cast<size_t>(child - container.get_ptr<const json::array_t*>()->data())
                                           : container.size();
                path += "[" + std::to_string(index) + "]";
                continue;
            }
            std::string name = key_;
            if (child) {
                for (auto it = container.begin(); it != container.end(); ++it) {
                    if (&*it == child) name = it.key();
                }
            }
            path += (path.empty() ? "" : ".") + name;
        }
        return path.empty() ? path : path + ": ";
    }

    json& root_;
    std::vector<json*> open_;  // the containers being filled, outermost first
    std::string key_;          // the member being read in the innermost object
    std::string error_;
};

}  // namespace

bool ParseJson(std::string_view text, json& document, std::string& error) {
    document = json();
    DocumentBuilder builder(document);
    if (json::sax_parse(text, &builder)) return true;
    error = builder.error();
    document = json();
    return false;
}

}  // namespace engine

/*
 * Hands each message to the live captures first and then, if the settings allow, prints it. The
 * level shorthands all end in `Write`, and one mutex guards the settings and the list of captures.
 * A capture is in that list from its constructor to its destructor.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Object.h"

namespace engine {
namespace {

struct LogState {
    LogLevel printLevel = LogLevel::Info;
    bool quiet = false;
    std::vector<LogCapture*> captures;
    std::mutex mutex;  // the save writer's thread logs too
};

LogState& State() {
    static LogState* state = new LogState;  // outlives every static that may log at exit
    return *state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view text, const Object* context) { Write(LogLevel::Info, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    LogState& state = State();
    const int contextId = context ? context->GetInstanceID() : 0;
    // Held until the line is printed, so messages from two threads do not mix and no capture can
    // leave the list during the loop.
    const std::lock_guard lock(state.mutex);
    for (LogCapture* capture : state.captures) {
        capture->entries_.push_back({level, std::string(text), contextId});
    }
    // Relies on the order of the enum: with a print level of Warning, Info is dropped. Captures
    // already have the entry by now.
    if (state.quiet || level < state.printLevel) return;
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    if (context && !context->name.empty()) {
        // A string view need not end in a zero, so its length is passed along with the pointer.
        std::fprintf(out, "%s%.*s (%s)\n", Prefix(level), static_cast<int>(text.size()), text.data(),
                     context->name.c_str());
    } else {
        std::fprintf(out, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    std::fflush(out);
}

void Log::SetPrintLevel(LogLevel level) {
    const std::lock_guard lock(State().mutex);
    State().printLevel = level;
}

void Log::SetQuiet(bool quiet) {
    const std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

LogCapture::LogCapture() {
    const std::lock_guard lock(State().mutex);
    // The list keeps this address, so a capture has to stay where it was made.
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(State().mutex);
    // Removed by address, so captures may end in any order.
    std::erase(State().captures, this);
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    for (const auto& entry : entries_) texts.push_back(entry.text);
    return texts;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const auto& entry : entries_) {
        if (entry.level == level) texts.push_back(entry.text);
    }
    return texts;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& entry : entries_) {
        // Compares the whole text, without level prefix or context name; a part of a message does
        // not match.
        if (entry.text == text) return true;
    }
    return false;
}

}  // namespace engine

/*
 * Moves a record between memory and a JSON file, and sets the old data aside when the file is
 * unreadable or has members of the wrong form. For a load, the text is parsed and the record
 * visits a reader; for a save, it visits a writer and the text goes to the shared background
 * writer. The visit callback hides the record's type, so only the header's templates know it.
 */
#include "toolkit/persistence/PersitantDataUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundFileWriter.h"
#include "engine/reflect/JsonFieldReader.h"
#include "engine/reflect/JsonFieldWriter.h"

namespace toolkit {
namespace {

namespace fs = std::filesystem;

std::string ReadWholeFile(const std::string& path) {
    // Opened as binary so the text holds the file's exact bytes, since the same text may be
    // written out again as the aside copy.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("the file cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string PersitantDataUtils::GetFullPersitantPath(const std::string& subPath) {
    return engine::Application::persistentDataPath() + "/" + subPath;
}

bool PersitantDataUtils::FileExists(const std::string& path) {
    std::error_code error;
    // This form reports through the error code instead of throwing; a path that cannot be checked
    // counts as absent.
    return fs::exists(path, error);
}

void PersitantDataUtils::ReadRecord(const std::string& path, const FieldsVisit& visit) {
    const std::string text = ReadWholeFile(path);
    // Malformed JSON throws here and a valid document that is not an object throws just below;
    // LoadData catches both and moves the file aside.
    const nlohmann::json document = nlohmann::json::parse(text);
    if (!document.is_object()) throw std::runtime_error("the saved data is not a JSON object");
    // Members the record does not know are ignored (a newer build wrote them). A member of the
    // wrong form is read as its nearest sound value, or else keeps its default: the rest of the
    // record is still worth keeping.
    bool altered = false;
    engine::JsonFieldReader reader(document, "", [&](const std::string& member, const std::string& message) {
        // Compares the reader's message word for word. If that wording changed, unknown members
        // would count as altered and cause an aside copy.
        if (message == "unknown field") return;
        engine::Log::Warning(path + ": " + member + ": " + message);
        altered = true;
    });
    // Chosen before the visit, because the members are read during it.
    reader.ReadNearestValues();
    visit(reader);
    // Done once after the whole visit, so several bad members lead to a single copy.
    if (altered) KeepOriginalAside(path, text);
}

void PersitantDataUtils::HandToWriter(const std::string& path, const FieldsVisit& visit) {
    engine::JsonFieldWriter writer;
    visit(writer);
    // The -1 gives compact text without line breaks. Bytes that are not valid UTF-8 become the
    // replacement character instead of making dump throw, so one bad string does not cost the
    // whole save.
    engine::BackgroundFileWriter::Shared().Write(
        path, writer.result().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void PersitantDataUtils::FlushSaves() { engine::BackgroundFileWriter::Shared().Flush(); }

void PersitantDataUtils::KeepUnreadableAside(const std::string& path) {
    const std::string aside = engine::CorruptCopyName(path);
    std::error_code error;
    // Renaming frees the normal path: the next load finds no file there, and the next save cannot
    // overwrite the unreadable one. On failure the file stays where it was.
    fs::rename(path, aside, error);
    if (error) {
        engine::Log::Error("Cannot keep the unreadable saved data " + path + " aside: " + error.message());
    } else {
        engine::Log::Warning("Unreadable saved data kept as " + aside);
    }
}

void PersitantDataUtils::KeepOriginalAside(const std::string& path, const std::string& text) {
    const std::string aside = engine::CorruptCopyName(path);
    std::string failure;
    // Written as a copy rather than renamed, because the record was loaded and its file stays in
    // use until a save replaces it.
    if (engine::WriteFileAtomically(aside, text, failure)) {
        engine::Log::Warning("Saved data read in part; the original is kept as " + aside);
    } else {
        engine::Log::Error("Cannot keep the original saved data " + path + " aside: " + failure);
    }
}

void PersitantDataUtils::RemoveData(const std::string& subPath) {
    std::error_code error;
    // Removing a file that does not exist sets no error, so only a real failure is logged.
    fs::remove(GetFullPersitantPath(subPath), error);
    if (error) engine::Log::Error("Cannot delete " + GetFullPersitantPath(subPath) + ": " + error.message());
}

}  // namespace toolkit

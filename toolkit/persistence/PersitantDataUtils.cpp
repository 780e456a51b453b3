#include "toolkit/persistence/PersitantDataUtils.h"

#include "engine/platform/AtomicFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/reflect/JsonFieldReader.h"
#include "engine/reflect/JsonFieldWriter.h"

namespace toolkit {
namespace {

namespace fs = std::filesystem;

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "20241223-185312": when the file was set aside, readable in a folder listing.
std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

void WriteAtomically(const fs::path& file, const std::string& text) {
    std::string failure;
    if (!engine::WriteFileAtomically(file.string(), text, failure)) {
        throw std::runtime_error("Cannot save " + file.string() + ": " + failure);
    }
}

}  // namespace

std::string PersitantDataUtils::GetFullPersitantPath(const std::string& subPath) {
    return engine::Application::persistentDataPath() + "/" + subPath;
}

bool PersitantDataUtils::FileExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

void PersitantDataUtils::ReadRecord(const std::string& path, const FieldsVisit& visit) {
    const nlohmann::json document = nlohmann::json::parse(ReadWholeFile(path));
    if (!document.is_object()) throw std::runtime_error(path + ": the saved data is not a JSON object");
    // Members the record does not know are ignored (a newer build wrote them); a member of the
    // wrong kind keeps its default, and the rest of the record is still worth keeping.
    engine::JsonFieldReader reader(document, "", [&](const std::string& member, const std::string& message) {
        if (message != "unknown field") engine::Log::Warning(path + ": " + member + ": " + message);
    });
    visit(reader);
}

void PersitantDataUtils::WriteRecord(const std::string& path, const FieldsVisit& visit) {
    engine::JsonFieldWriter writer;
    visit(writer);
    WriteAtomically(path, writer.result().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void PersitantDataUtils::KeepUnreadableAside(const std::string& path) {
    const std::string stem = path + "." + TimeStamp();
    std::string aside = stem + ".corrupt";
    for (int copy = 1; FileExists(aside); ++copy) aside = stem + "-" + std::to_string(copy) + ".corrupt";
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        engine::Log::Error("Cannot keep the unreadable saved data " + path + " aside: " + error.message());
    } else {
        engine::Log::Warning("Unreadable saved data kept as " + aside);
    }
}

void PersitantDataUtils::RemoveData(const std::string& subPath) {
    std::error_code error;
    fs::remove(GetFullPersitantPath(subPath), error);
    if (error) engine::Log::Error("Cannot delete " + GetFullPersitantPath(subPath) + ": " + error.message());
}

}  // namespace toolkit

#pragma once
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/reflect/FieldVisitor.h"

namespace toolkit {

// Reads and writes one record as compact JSON in the application's persistent data folder.
// A record type lists its fields with GOBBLER_FIELDS; they are stored in that order under their
// member names.
class PersitantDataUtils {
public:
    // The persistent data folder, "/", then `subPath`.
    static std::string GetFullPersitantPath(const std::string& subPath);

    // True with the record read from `subPath`; false when there is no file or it cannot be read.
    // An unreadable file is moved aside (renamed with the time and ".corrupt"), never lost. A file
    // read only in part (a member of the wrong form, read as its nearest value or left at its
    // default) is copied aside the same way, since the next save rewrites it. Saves still with
    // the background writer reach the disk first, so the file read is the newest.
    template <class T>
    static bool LoadData(const std::string& subPath, T& obj) {
        FlushSaves();
        const std::string path = GetFullPersitantPath(subPath);
        engine::Log::Info("Loading " + path);
        if (!FileExists(path)) return false;
        try {
            T record;
            ReadRecord(path, [&](engine::FieldVisitor& reader) { record.Visit(reader); });
            obj = std::move(record);
            return true;
        } catch (const std::exception& error) {
            engine::Log::Error(path + ": " + error.what());
            KeepUnreadableAside(path);
            return false;
        }
    }

    // Turns `obj` into its text now and hands it to the background writer, which replaces the
    // file atomically and logs a failure; FlushSaves waits for it. Serializing refreshes the
    // record's dictionary lists, hence the non-const record.
    template <class T>
    static void SaveData(const std::string& subPath, T& obj) {
        HandToWriter(GetFullPersitantPath(subPath), [&](engine::FieldVisitor& writer) { obj.Visit(writer); });
    }

    // Returns once every save handed to the background writer is on the disk.
    static void FlushSaves();

    // Deletes the file at `subPath` if there is one.
    static void RemoveData(const std::string& subPath);

private:
    using FieldsVisit = std::function<void(engine::FieldVisitor&)>;

    static bool FileExists(const std::string& path);
    static void ReadRecord(const std::string& path, const FieldsVisit& visit);
    static void HandToWriter(const std::string& path, const FieldsVisit& visit);
    static void KeepUnreadableAside(const std::string& path);
    static void KeepOriginalAside(const std::string& path, const std::string& text);
};

}  // namespace toolkit

#pragma once
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/persistence/PersitantDataUtils.h"

namespace toolkit {

// Holds the player's record in memory, read lazily from one file of the persistent data folder
// and written whole whenever a caller asks. `T` is the record type (fields listed with
// GOBBLER_FIELDS, constructible with its defaults).
template <class T>
class SavedDataController : public engine::Behaviour {
    GOBBLER_OBJECT(SavedDataController, engine::Behaviour, dataPath)
public:
    // Raised at the start of every save, before the record is taken and written.
    engine::Event<> onStoredPlayerDataUpdated;
    // The file's path under the persistent data folder.
    std::string dataPath;

    // The cached record, read from the file on first access.
    T& SavedData() {
        if (!savedData) savedData = LoadData();
        return *savedData;
    }
    // Replaces the cached record; nothing is written.
    void SetSavedData(T data) { savedData = std::move(data); }

    // The stored record, or the initial one, written at once, when there is no readable file.
    T LoadData() {
        T loaded;
        if (PersitantDataUtils::LoadData(dataPath, loaded)) return loaded;
        savedData = GetInitialData();
        SaveData();
        return *savedData;
    }

    T GetInitialData() {
        T initialData;
        FillInitialData(initialData);
        return initialData;
    }

    // The one customisation point: a new record's values beyond its construction defaults.
    virtual void FillInitialData(T& initialData) {}

    // The record's text is made now and written by the background writer. A failing listener or
    // a failing write is logged: the game goes on with the record in memory and the next save
    // tries again.
    void SaveData() {
        try {
            onStoredPlayerDataUpdated.Invoke();
        } catch (const std::exception& error) {
            engine::Log::Error(error.what(), this);
        }
        T& data = SavedData();
        try {
            PersitantDataUtils::SaveData(dataPath, data);
        } catch (const std::exception& error) {
            engine::Log::Error(error.what(), this);
        }
    }

    void ResetData() {
        savedData = GetInitialData();
        SaveData();
    }

    // The system may end a paused app without another frame, and a closed one must keep all it
    // earned: the saves handed over are on the disk before these return.
    void OnApplicationPause(bool paused) override {
        if (paused) PersitantDataUtils::FlushSaves();
    }
    void OnApplicationQuit() override { PersitantDataUtils::FlushSaves(); }
    ~SavedDataController() override { PersitantDataUtils::FlushSaves(); }

private:
    std::optional<T> savedData;
};

}  // namespace toolkit

#pragma once
#include <functional>
#include <memory>

namespace game {

// The social network's SDK as the game uses it: start it and report each activation of the app.
// Phone builds install the real SDK as the backend; the desktop one logs and completes at once.
class SocialSdk {
public:
    using InitDone = std::function<void()>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual bool IsInitialized() = 0;
        virtual void Init(InitDone onInitComplete) = 0;
        virtual void ActivateApp() = 0;
    };

    class Desktop : public Backend {
    public:
        bool initialized = false;
        int activations = 0;

        bool IsInitialized() override { return initialized; }
        void Init(InitDone onInitComplete) override;
        void ActivateApp() override;
    };

    // Null puts the desktop backend back. Returns the backend in use.
    static Backend& SetBackend(std::unique_ptr<Backend> backend);
    static Backend& Get();
};

}  // namespace game

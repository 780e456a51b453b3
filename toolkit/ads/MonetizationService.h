#pragma once
#include <functional>
#include <memory>
#include <string>

#include "toolkit/ads/PretendVideo.h"

namespace toolkit {

// The platform's own monetization service, by placement id. Phone builds install the real
// service as the backend; the desktop one logs what it is asked and plays pretend videos.
class MonetizationService {
public:
    enum class ShowResult { Finished, Skipped, Failed };
    using FinishHandler = std::function<void(ShowResult)>;
    using BannerLoaded = std::function<void()>;
    using BannerError = std::function<void(const std::string& message)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual bool IsSupported() = 0;
        virtual bool IsInitialized() = 0;
        virtual void Initialize(const std::string& gameId, bool testMode) = 0;
        virtual bool IsReady(const std::string& placementId) = 0;
        // False when the placement has nothing to show; the handler is then never called.
        virtual bool Show(const std::string& placementId, FinishHandler onFinish) = 0;
        virtual void LoadBanner(const std::string& placementId, BannerLoaded onLoaded, BannerError onError) = 0;
        virtual bool IsBannerReady(const std::string& placementId) = 0;
        virtual void ShowBanner(const std::string& placementId) = 0;
        virtual void HideBanner() = 0;
        // Hands the outcomes that have arrived to the game, on the main thread.
        virtual void DispatchCallbacks() = 0;
    };

    class Desktop : public Backend {
    public:
        PretendVideo video;
        std::string gameId;
        std::string loadedBanner;
        bool bannerShown = false;

        bool IsSupported() override { return true; }
        bool IsInitialized() override { return !gameId.empty(); }
        void Initialize(const std::string& id, bool testMode) override;
        bool IsReady(const std::string& placementId) override;
        bool Show(const std::string& placementId, FinishHandler onFinish) override;
        void LoadBanner(const std::string& placementId, BannerLoaded onLoaded, BannerError onError) override;
        bool IsBannerReady(const std::string& placementId) override;
        void ShowBanner(const std::string& placementId) override;
        void HideBanner() override;
        void DispatchCallbacks() override { video.Pump(); }
    };

    // Null puts the desktop backend back. Returns the backend in use.
    static Backend& SetBackend(std::unique_ptr<Backend> backend);
    static Backend& Get();
};

}  // namespace toolkit

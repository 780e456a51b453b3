#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using platform_test::ScopedEnv;
using platform_test::TempDir;

// Resetting before a test discards what earlier code left behind, and resetting after it keeps
// this test's overrides from reaching the next.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetForTests(); }
    void TearDown() override { Application::ResetForTests(); }
};

// An absent value means the variable is unset, while an empty string means it is set but blank.
// The rows expect both to be passed over.
struct LocaleCase {
    std::optional<std::string> lcAll, lcMessages, lang;
    std::string language;
};

// The order is LC_ALL, LC_MESSAGES, LANG, and the first one that is not blank decides. Its
// language part is cut at the underscore and lowercased, so "pt_BR.UTF-8" gives "pt" and "ES"
// gives "es". C and POSIX count as an answer, English, and end the search: "C" in LC_ALL wins over
// "fr_FR" in LANG.
TEST_F(ApplicationTest, SystemLanguageComesFromTheFirstLocaleVariableSet) {
    const std::vector<LocaleCase> cases = {
        {"fr_FR.UTF-8", "de_DE", "it_IT", "fr"},
        {std::nullopt, "de_DE.UTF-8", "it_IT", "de"},
        {"", "", "pt_BR.UTF-8", "pt"},
        {std::nullopt, std::nullopt, "sr_RS@latin", "sr"},
        {std::nullopt, std::nullopt, "ES", "es"},
        {"C", std::nullopt, "fr_FR", "en"},
        {"POSIX", std::nullopt, std::nullopt, "en"},
        {std::nullopt, "C.UTF-8", std::nullopt, "en"},
        {std::nullopt, std::nullopt, std::nullopt, "en"},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.lcAll.value_or("-") + " " + c.lcMessages.value_or("-") + " " + c.lang.value_or("-"));
        // All three are controlled in every row, or the locale of the machine running the tests
        // could decide the result.
        ScopedEnv lcAll("LC_ALL", c.lcAll), lcMessages("LC_MESSAGES", c.lcMessages), lang("LANG", c.lang);
        EXPECT_EQ(Application::systemLanguage(), c.language);
    }
}

TEST_F(ApplicationTest, ASetSystemLanguageWinsOverTheEnvironment) {
    // LC_ALL is the strongest of the variables, so beating it means beating them all.
    ScopedEnv lcAll("LC_ALL", "fr_FR.UTF-8");
    Application::SetSystemLanguage("ja");
    EXPECT_EQ(Application::systemLanguage(), "ja");
}

// XDG_DATA_HOME is used only when it holds an absolute path. Unset, blank and relative values all
// lead to .local/share below HOME.
TEST_F(ApplicationTest, DataPathFollowsXdgDataHomeThenHomeAndIsCreated) {
    TempDir dir;
    const std::string xdg = (dir.path() / "xdg").string();
    const std::string home = (dir.path() / "home").string();
    ScopedEnv homeVariable("HOME", home);
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::string expected;
    };
    for (const Case& c : {Case{xdg, xdg + "/gobbler"}, Case{std::nullopt, home + "/.local/share/gobbler"},
                          Case{"", home + "/.local/share/gobbler"},
                          Case{"relative/data", home + "/.local/share/gobbler"}}) {
        SCOPED_TRACE(c.xdgDataHome.value_or("unset"));
        ScopedEnv xdgVariable("XDG_DATA_HOME", c.xdgDataHome);
        // Without this a row could see the folder worked out for the row before it.
        Application::ResetForTests();
        EXPECT_EQ(Application::persistentDataPath(), c.expected);
        // The temporary folder starts empty, so asking for the path must also have created the
        // missing levels.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(ApplicationTest, SetPersistentDataPathOverridesTheDefault) {
    TempDir dir;
    const std::string chosen = (dir.path() / "chosen" / "data").string();
    ScopedEnv xdg("XDG_DATA_HOME", (dir.path() / "xdg").string());
    // Asking for the default first means the override has to replace a path that was already
    // handed out.
    EXPECT_EQ(Application::persistentDataPath(), (dir.path() / "xdg" / "gobbler").string());

    Application::SetPersistentDataPath(chosen);
    EXPECT_EQ(Application::persistentDataPath(), chosen);
    EXPECT_TRUE(fs::is_directory(chosen));
}

// The parent of the chosen folder is a regular file, so creating it has to fail. The getter still
// returns the chosen path and reports the failure only through the log.
TEST_F(ApplicationTest, AnUncreatableDataFolderIsLogged) {
    TempDir dir;
    platform_test::WriteFile(dir.path() / "file", "x");
    const std::string below = (dir.path() / "file" / "data").string();
    Application::SetPersistentDataPath(below);

    // Capturing starts after the path is set, so the expected error must come from the getter call
    // below.
    LogCapture log;
    EXPECT_EQ(Application::persistentDataPath(), below);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Cannot create the data folder " + below + ": Not a directory"});
}

// Whether another process can claim `folder` now.
bool AnotherProcessCanClaim(const std::string& folder) {
    const pid_t child = fork();
    if (child == 0) {
        Application::SetPersistentDataPath(folder);
        // The answer travels back as the exit code. _exit ends the child at once, without running
        // the exit handlers it inherited from the test program.
        _exit(Application::ClaimPersistentDataPath() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was killed by a signal counts as unable to claim.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Claiming does two things: it shuts other processes out of the folder, and it clears temporaries
// left by an interrupted save.
TEST_F(ApplicationTest, OneProcessAtATimeClaimsTheDataFolder) {
    TempDir dir;
    const std::string folder = dir.path().string();
    platform_test::WriteFile(dir.path() / "savedData.json.tmp-Ab3dE9", "left by a killed save");
    Application::SetPersistentDataPath(folder);
    ASSERT_TRUE(Application::ClaimPersistentDataPath());
    EXPECT_FALSE(fs::exists(dir.path() / "savedData.json.tmp-Ab3dE9"));
    EXPECT_FALSE(AnotherProcessCanClaim(folder));

    TempDir other;
    EXPECT_TRUE(AnotherProcessCanClaim(other.path().string())) << "another folder is free";
    // The reset also gives up the claim, so the same question that was answered no above is now
    // answered yes.
    Application::ResetForTests();
    EXPECT_TRUE(AnotherProcessCanClaim(folder)) << "free again once given up";
}

TEST_F(ApplicationTest, TheAssetsAreFoundFromTheProgramsFolderUnlessSet) {
    // The tests run from the build tree, two folders below the sources.
    EXPECT_EQ(fs::path(Application::assetsPath()), fs::canonical(GOBBLER_ASSETS_DIR));
    Application::SetAssetsPath("/somewhere/assets");
    EXPECT_EQ(Application::assetsPath(), "/somewhere/assets");
}

// The scheme is matched without regard to case, yet the address reaches the opener exactly as
// given, spaces and capitals included. Each refused one leaves a warning, in call order, and never
// reaches the opener.
TEST_F(ApplicationTest, OpenURLPassesOnlyStoreAndWebSchemes) {
    std::vector<std::string> opened;
    // Replaces the system opener, so no browser starts while the test runs.
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    const std::vector<std::string> accepted = {
        "https://example.com/a b?c=1;rm -rf ~",
        "http://example.com",
        "HTTPS://EXAMPLE.COM",
        "market://details?id=com.studio.gobbler",
        "itms-apps://itunes.apple.com/app/id123",
    };
    const std::vector<std::string> refused = {
        "file:///etc/passwd", "javascript:alert(1)", "--help", "example.com", "", "ftp://example.com",
    };

    LogCapture log;
    for (const std::string& url : accepted) Application::OpenURL(url);
    for (const std::string& url : refused) Application::OpenURL(url);

    EXPECT_EQ(opened, accepted);
    std::vector<std::string> warnings;
    for (const std::string& url : refused) warnings.push_back("OpenURL refused, unsupported scheme: " + url);
    EXPECT_EQ(log.Texts(LogLevel::Warning), warnings);
}

TEST_F(ApplicationTest, TheSystemOpenerRunsXdgOpenWithTheUrlAsOneArgument) {
    // A stand-in xdg-open on PATH writes down the arguments it was given.
    TempDir dir;
    const fs::path script = dir.path() / "xdg-open";
    const fs::path record = dir.path() / "arguments";
    // The script writes the argument count and then one argument per line. It writes to a .part
    // file and renames it, so once the record exists it is complete and the waiting loop below
    // cannot read half of it.
    platform_test::WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + record.string() +
                                         ".part\"\nmv \"" + record.string() + ".part\" \"" + record.string() +
                                         "\"\n");
    fs::permissions(script, fs::perms::owner_all);
    const char* systemPath = std::getenv("PATH");
    ScopedEnv path("PATH", dir.path().string() + ":" + (systemPath ? systemPath : "/usr/bin:/bin"));

    // Holds characters that a shell would split on or expand. The count of 1 and the unchanged
    // text show that no shell touched it.
    const std::string url = "https://example.com/?a=1;touch $(whoami) 'x' \"y\"";
    Application::OpenURL(url);

    // The opener does not wait for the browser; give the stand-in time to run.
    for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(platform_test::ReadFile(record), "1\n" + url + "\n");
}

// Every setting is first moved away from its default, so a reset that missed one would show.
TEST_F(ApplicationTest, ResetForTestsRestoresTheDefaults) {
    TempDir dir;
    Application::SetPersistentDataPath(dir.path().string());  // Quit saves the preferences there
    Application::SetPlatform(RuntimePlatform::Android);
    Application::SetDevelopmentBuild(true);
    Application::SetTargetFrameRate(60);
    Application::SetVersion("2.3.4");
    Application::SetSystemLanguage("de");
    Application::Quit();
    PlayerPrefs::Reload();

    Application::ResetForTests();

    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isDevelopmentBuild());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_FALSE(Application::quitRequested());
    // With the override gone the environment decides again, so "it" can appear only if "de" was
    // dropped.
    ScopedEnv lcAll("LC_ALL", "it_IT");
    EXPECT_EQ(Application::systemLanguage(), "it");
}

}  // namespace
}  // namespace engine

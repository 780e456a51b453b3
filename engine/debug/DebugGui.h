#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
class GameObject;
}

namespace engine::debug {

// The debug GUI drawn over the game: a scene inspector and the panels others add (frame
// statistics, the game's own debug tools). The frontend begins and renders the ImGui frame;
// this decides whether it shows and what it holds.
class DebugGui {
public:
    static bool visible() { return visible_; }
    static void SetVisible(bool visible) { visible_ = visible; }

    // F1 toggles it; in development mode a three-finger tap does too. Call once per frame.
    static void HandleToggleInput(bool togglePressed, int touchCount, bool developmentMode);

    // A window drawn while the GUI shows, in the order added.
    static void AddPanel(std::string title, std::function<void()> draw);
    static void RemoveAllPanels();

    // Draws the inspector and the panels into the current ImGui frame.
    static void Draw(World& world);

private:
    static void DrawInspector(World& world);
    static void DrawTree(GameObject& go);
    static void DrawSelection();
    // The loaded definition assets, one to edit, and its "Save to asset" button.
    static void DrawDefinitions();

    static inline bool visible_ = false;
    static inline int lastTouchCount_ = 0;
    static inline int selectedId_ = 0;
    static inline std::string selectedDefinition_;
    static inline std::string saveMessage_;
    struct Panel {
        std::string title;
        std::function<void()> draw;
    };
    static inline std::vector<Panel> panels_;
};

}  // namespace engine::debug

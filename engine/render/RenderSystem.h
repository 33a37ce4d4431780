#pragma once
// The engine's drawing, added to the engine as its last system so Render() ends each frame. Every frame
// (headless: only a frame whose screenshot is due) it clears the screen to black, lets each enabled camera,
// in depth order, draw the renderers in its view into the 640x360 picture and enlarges that picture into the
// camera's viewport by whole numbers, then calls the overlays (the interface) at the screen's own
// resolution, saves any screenshot asked for, and presents.
//
// The app's event pump hands SDL events to HandleEvent: F11 and Alt+Enter toggle fullscreen, and a change of
// the drawable size is told through onResized. One render system lives per engine, provided to its
// world's services while it lives (it is destroyed before the engine).

#include "engine/core/Delegate.h"
#include "engine/core/Services.h"
#include "engine/core/System.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Window.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Camera;
class Renderer;
class SoftwarePicture;
class TextureCache;

// A 3x3 matrix over red, green and blue, applied to every pixel of a finished frame: out = m x in.
struct ColourMatrix {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Black and white: each channel becomes the pixel's luminance (Rec. 601 weights).
    static ColourMatrix Greyscale();
};

struct RenderStats {
    int cameras = 0;
    int renderersDrawn = 0; // counted once per camera that drew them
    int renderersCulled = 0;
    int drawCalls = 0;
    int directEnlargements = 0; // pictures written into the screen's pixels by EnlargeDirectly
};

class RenderSystem : public ISystem {
public:
    // Draws at the screen's resolution onto the renderer, after the world; w and h are the screen's size.
    using Overlay = std::function<void(SDL_Renderer* renderer, int w, int h)>;

    // On its own (unit tests of drawing), or the engine's, provided to its world's services.
    explicit RenderSystem(const RenderSettings& settings = {});
    RenderSystem(SystemHost& engine, const RenderSettings& settings);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    Window& window() { return *windowPtr; }
    SDL_Renderer* Renderer() const { return windowPtr->Renderer(); }
    bool IsHeadless() const { return !windowPtr->HasWindow(); }
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }

    // True when the event was the render system's to act on (a fullscreen toggle), and for the release of
    // the key that did it: neither belongs to the game's input.
    bool HandleEvent(const SDL_Event& event);
    MulticastDel<int, int> onResized;

    // The next frame drawn is saved as a PNG at the path (every path asked for before it).
    void RequestScreenshot(const std::string& path);
    bool ScreenshotDue() const { return !screenshots.empty(); }

    // Overlays run in ascending order, then in the order added; the id removes one again.
    int AddOverlay(Overlay overlay, int order = 0);
    void RemoveOverlay(int id);

    // A colour matrix over the whole frame, the world and the interface alike, before it is shown and
    // saved; none (the default) leaves the colours as drawn. A level sets it and clears it when it goes.
    void SetColourMatrix(std::optional<ColourMatrix> matrix) { colourMatrix = matrix; }
    const std::optional<ColourMatrix>& GetColourMatrix() const { return colourMatrix; }

    PictureScaling Scaling() const { return scaling; }
    void SetScaling(PictureScaling s) { scaling = s; }

    // Under the software renderer a picture enlarged by a whole number is written into the screen's pixels
    // row by row instead of through SDL's general stretch; the result is the same. Off: always the stretch
    // (to compare the two).
    void SetDirectEnlarging(bool on) { directEnlarging = on; }

    void Render() override;
    // While set, Render() draws only a frame whose screenshot is due: the steps a window runs to catch up
    // with the clock are not drawn, only the last step of a displayed frame.
    void SkipDrawing(bool skip) { skipDrawing = skip; }
    // Draws a frame now, due or not (tests, and the first frame of a menu).
    void DrawFrame();
    const RenderStats& LastFrame() const { return stats; }

private:
    struct OverlayEntry {
        int id;
        int order;
        Overlay draw;
    };
    struct DrawItem {
        eng::Renderer* renderer;
        Rect bounds;
        int layer;
        int order;
        float z;
        std::uint64_t creation;
    };

    void RefreshScreenSize();
    bool EnsurePicture();
    // Puts the world's picture into the layout's rectangle on the screen (the render target).
    void PresentPicture(const PictureLayout& layout);
    // The whole-number enlargement written straight into the software renderer's picture; false when that
    // cannot be done here (another renderer, a format it does not know, a rectangle past the edge).
    bool EnlargeDirectly(const PictureLayout& layout);
    bool PictureCoversScreen() const;
    void CollectItems();
    void DrawCamera(Camera& camera);
    void DrawOverlays();
    // Reads the finished frame back, passes it through the colour matrix and draws it over itself.
    void GradeFrame();
    void SaveScreenshots();

    std::unique_ptr<Window> windowPtr;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<SoftwarePicture> softwarePicture; // the picture when the screen draws in software
    SDL_Texture* picture = nullptr;                   // otherwise, a render target of the screen's renderer
    SDL_Texture* enlarged = nullptr; // the picture enlarged by whole numbers, before a smooth shrink
    int enlargedScale = 0;
    std::optional<ColourMatrix> colourMatrix;
    SDL_Texture* graded = nullptr; // the frame after the colour matrix, the screen's size
    int gradedWidth = 0;
    int gradedHeight = 0;
    std::vector<std::uint32_t> gradePixels;
    bool directEnlarging = true;
    bool drawEveryFrame;
    PictureScaling scaling;
    bool skipDrawing = false;
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<std::string> screenshots;
    std::vector<OverlayEntry> overlays;
    std::vector<DrawItem> items;   // every renderer with something to draw this frame
    std::vector<DrawItem*> inView; // the current camera's share, in drawing order
    int nextOverlayId = 1;
    SDL_Keycode heldToggleKey = SDLK_UNKNOWN; // the key of a fullscreen toggle, until it is let go
    RenderStats stats;
    SystemHost* engine = nullptr;
    Provision<RenderSystem> provision; // last: withdrawn first
};

} // namespace eng

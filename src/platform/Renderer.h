#pragma once

#include "platform/BitmapData.h"
#include "platform/Matrix.h"
#include "platform/TextMetrics.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class DisplayObject;
class Stage;

// What the stage needs of a drawing backend. The SDL renderer implements it; logic-only tests run
// without one.
class Renderer {
  public:
    virtual ~Renderer() = default;
    // Draws the stage to the backend's target (the window, or an offscreen surface).
    virtual void render(Stage& stage) = 0;
    // Draws obj (in its own coordinates, then through m) into a new w x h bitmap filled with fillArgb.
    virtual std::shared_ptr<BitmapData> drawToBitmap(const DisplayObject& obj, int w, int h, const Matrix& m,
                                                     std::uint32_t fillArgb) = 0;
    // Writes the stage's 800 x 480 layout as a PNG; false when it could not.
    virtual bool saveScreenshot(Stage& stage, const std::string& path) = 0;
    virtual TextMetrics& textMetrics() = 0;
    // Starts readying the pictures obj will show (a screen about to be entered), so its first frame
    // does not wait for them. Optional: a backend without such work does nothing.
    virtual void prefetch(const DisplayObject& obj) { (void)obj; }
};

} // namespace platform

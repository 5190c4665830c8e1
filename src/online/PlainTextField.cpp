/*
 * Builds a named text field inside the given screen and returns a reference to it; size, colour
 * and weight become its default style, and the text itself is left for the caller to set.
 */
#include "online/PlainTextField.h"

#include "platform/Container.h"
#include "platform/TextField.h"
#include "platform/TextStyle.h"

namespace online {

platform::TextField& PlainTextField::make(platform::Container& screen, const std::string& name, double x,
                                          double y, double w, double h, double size, std::uint32_t color,
                                          bool bold) {
    auto& field = screen.emplace<platform::TextField>();
    field.setName(name);
    field.setPosition(x, y);
    field.setSize(w, h);
    platform::TextStyle style;
    style.size = size;
    style.bold = bold;
    style.color = color;
    field.setDefaultStyle(style);
    return field;
}

} // namespace online

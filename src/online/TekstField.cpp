/*
 * Applies one fixed look to a text field that the caller owns, entirely within the constructor, so
 * the object itself can be discarded straight away.
 */
#include "online/TekstField.h"

#include "platform/GlowFilter.h"
#include "platform/TextField.h"

namespace online {

TekstField::TekstField(platform::TextField& field, double x, double y, double w, double h,
                       std::uint32_t color, std::optional<std::string> text, bool background,
                       platform::TextAlign align) {
    platform::TextStyle style;
    style.size = 24;
    style.bold = true;
    style.color = color;
    style.align = align;
    field.setDefaultStyle(style);
    field.setEditable(false);
    field.setBackground(background);
    // Only a missing value gives the dashes; a string that is present is used as it stands, even
    // an empty one.
    field.setText(text ? *text : "---");
    field.setSize(w, h);
    field.setPosition(x, y);
    platform::GlowFilter glow;
    glow.color = 0x333333;
    glow.alpha = 0.8;
    glow.blurX = 10;
    glow.blurY = 10;
    field.setFilters({glow});
}

} // namespace online

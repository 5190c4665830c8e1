#pragma once

#include "base/ScreenPage.h"

#include <string>

namespace table {

struct TableContext;

// The four-player table against the computer. Its entry shows the table backdrop; the table's own controls,
// handlers and match start are added by the table code.
class FourPlayerTableScreen : public base::ScreenPage {
  public:
    FourPlayerTableScreen(TableContext& ctx, const std::string& name);

  protected:
    int backdropFrame() const override;
    void placeControls() override;

  private:
    TableContext& ctx_;
};

} // namespace table

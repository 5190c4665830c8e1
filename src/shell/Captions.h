#pragma once

#include "platform/ObjectRef.h"

#include <vector>

namespace platform {
class Clip;
}

namespace shell {

// The captioned controls: pictures with one frame per language. Screens register theirs when they make
// them, and a language change sends the new frame to all of them.
class Captions {
  public:
    void add(platform::Clip& clip);
    // Shows frame languageId (1 English, 2 Serbian) on every captioned control.
    void SetLanguage(int languageId);
    std::size_t size() const { return clips_.size(); }

  private:
    std::vector<platform::ObjectRef<platform::Clip>> clips_;
};

} // namespace shell

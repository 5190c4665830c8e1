#pragma once

#include <string>

namespace shell {

// The rules of the game as the help screen shows them, in English and in Serbian (Latin script).
class HelpTexts {
  public:
    static std::string English();
    static std::string Serbian();

  private:
    static std::string wrap(const std::string& body);
};

} // namespace shell

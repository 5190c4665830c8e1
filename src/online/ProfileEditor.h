#pragma once

#include <string>

namespace platform {
class DisplayObject;
}

namespace online {

class ProfileScreen;

// The avatar editor of the profile screen: the record shown, the part taps, reset and random looks, the
// flag and picture pickers, the save with its portrait, and the own portrait in the picture picker. Edits
// live in the player figure and the two pickers until a save writes them into the player record.
class ProfileEditor {
  public:
    static constexpr double kPhotoAgainMs = 2000;
    static constexpr double kPickerMiddle = 400;
    static constexpr int kPortraitFrame = 2;
    static constexpr double kHolderY = 3;

    explicit ProfileEditor(ProfileScreen& screen) : screen_(screen) {}

    // The record on the screen: name, rating, flag, medal, won, lost, percentage and the picture choice.
    void ShowRecord();
    // The medal frame of a profile rating: 1 to 4 by medal class.
    static int medalFrame(int rating);
    void SetMedal();
    // "0" without matches, else 100 x won / (won + lost) cut to an integer.
    static std::string winPercentage(int won, int lost);
    // Dresses the player figure from the record's part values.
    void SetAvatar();

    // Tap on a part's hit area; a target that is not one does nothing.
    void ChangeZumbelPart(platform::DisplayObject& target);
    void ChangeZumbelReset();
    void ChangeZumbelRandom();
    void ChangeFlag();
    void ChangeAvatar();
    void SaveAvatar();
    void ShowPhotoAgain();
    // Draws the own portrait into its holder, shown when the record chooses the own figure.
    void CreateAvatarPicture();

    // The record's picture choice: 1 the own figure, 2 and more a preset (a value outside the picker's
    // frames counts as the own figure).
    int avatarChoice() const;

  private:
    // Where the latest tap fell on obj, in obj's own coordinates.
    double tapX(const platform::DisplayObject& obj) const;
    // Shows the portrait holder (in front inside the picker) or hides it.
    void showHolder(bool shown);
    void say(const std::string& label);

    ProfileScreen& screen_;
};

} // namespace online

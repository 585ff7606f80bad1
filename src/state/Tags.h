#pragma once
// Tags the play scene's components find each other by, and tags of the world's objects.
namespace tolm::tags {

inline constexpr const char* kGameManager = "gamemanager";
inline constexpr const char* kTouchManager = "touch_manager";
inline constexpr const char* kUIManager = "ui_manager";
inline constexpr const char* kFishManager = "fish_manager";
inline constexpr const char* kBGManager = "bg_manager";
inline constexpr const char* kCharImg = "char_img";
inline constexpr const char* kChar = "char";
inline constexpr const char* kUI = "UI";           // HUD controls: a touch on them never fires
inline constexpr const char* kFish = "fish";
inline constexpr const char* kOut = "out";         // a fish leaving; the diver does not target it
inline constexpr const char* kGiftBox = "gift_box";
inline constexpr const char* kHacho = "hacho";     // rising seaweed
inline constexpr const char* kBubble = "bubble";
inline constexpr const char* kBgCam = "bg_cam";

}  // namespace tolm::tags

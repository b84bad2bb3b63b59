#pragma once
// The logical screen every scene is laid out on: portrait, 1080 x 1920 pixels, origin bottom-left, y up,
// whatever the window's real size (the platform letterboxes it).
namespace engine {

inline constexpr float kScreenWidth = 1080;
inline constexpr float kScreenHeight = 1920;

}  // namespace engine

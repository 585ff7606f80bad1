#pragma once
// What the platform hands to a scene: the application and the device services. Tests and the
// headless runner fill in their own implementations; a missing service is nullptr.
namespace tolm {

class Application;
struct BuildSettings;

struct Services {
  Application* app = nullptr;
  const BuildSettings* settings = nullptr;  // links, coupon word, leaderboard and ad ids
};

}  // namespace tolm

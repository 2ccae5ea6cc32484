#pragma once
// The scenery packages that every scenery of this program shares, directly under the
// installation's "Custom Scenery" folder. Their names are no scenery's to take: a scenery
// written there would put its own tiles in place of the shared ones.

#include <array>
#include <string_view>

namespace qlr {

struct SharedPackageName {
  std::string_view name;   // the folder under "Custom Scenery"
  std::string_view holds;  // what every scenery keeps there, as a message says it
};

// The beach exclusions of every run with Cover Water.
inline constexpr SharedPackageName ExcludesPackage{"0QLRexcludes0", "the beach exclusions"};
// The copies of X-Plane 9's default object overlays of the rebuilt tiles.
inline constexpr SharedPackageName OverlaysPackage{"0QLRoverlays0",
                                                   "the X-Plane 9 object overlays"};

inline constexpr std::array<SharedPackageName, 2> SharedPackages = {ExcludesPackage,
                                                                    OverlaysPackage};

}  // namespace qlr

// The sprite paths the game's data names, built the way the screens build them: the table rows'
// icons, portraits and models through ResourceManager's folders, the names the code itself puts
// into paths (building services, terrain kinds, the default skill icon), and the "sprite" values
// of the layout templates. No picture ships for most of them; the icon map (assets/Art/icons.json)
// gives each an icon, and the contact sheet (varnok --shots DIR --icons) shows them all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Varnok::Client {

// Folders of the sprites that the rows name but no rule of the original fixes.
std::string GetRoomSpritePath(int32_t roomId);                   // a ship room (RoomConfig row)
std::string GetRoomBuildingSpritePath(const std::string& icon);  // a room's building (SimpleBuildingConfig icon)
std::string GetTrainingSpritePath(const std::string& icon);      // a training track (RoleLevelUpConfig icon)
std::string GetWeatherSpritePath(int32_t weatherId);             // a weather (WeatherConfig row)
// Stand-in of a stage building's model ("Prefab/Cell/<path>") until the model is drawn.
std::string GetCellBuildingSpritePath(const std::string& path);
// An interface glyph ("gold", "stamina", "close"): the theme's and the templates' own.
std::string GetGlyphSpritePath(const std::string& name);

struct NamedSprite {
    std::string path;   // as the game asks the assets for it
    std::string where;  // who names it ("ItemConfig 1 Icon", "Prefab/UI/StartUpPanel")
};

// Every sprite path named by the loaded tables, by the code's own path rules and by the layout
// templates under the assets' "Prefab", each once (first naming kept), in that order.
std::vector<NamedSprite> NamedSpritePaths();

}  // namespace Varnok::Client

#pragma once

#include <string>

namespace umbrine {

class Node;
class Sprite;

/// Adds the menus' atlases, in the current language, to the sprite-frame cache.
void ReloadUIResource();

/// Adds the atlases of the settings and of the pages on the controls.
void AddSettingAtlases();

/// Drops the sprite frames and textures that no node shows.
void ReleaseUnusedPictures();

/// Unloads a texture, an atlas or an armature file, told by its extension; ignores anything else.
void ReleasePictureFile(const std::string& file);

/// Adds a picture (a sprite frame or else a file) at the middle of the screen. A missing one is
/// logged and gives an empty sprite, so that the actions run on it still lead on.
Sprite* AddCentredPicture(Node& parent, const std::string& picture, int zOrder = 0);

}  // namespace umbrine

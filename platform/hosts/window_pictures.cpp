// SPDX-License-Identifier: GPL-3.0-or-later
// F12's pictures: named, scaled as the window shows them, written, and recorded.
#include "platform/hosts/window_pictures.h"

#include <cstdio>
#include <vector>

#include "platform/graphics.h"
#include "platform/hosts/input_recorder.h"
#include "platform/hosts/picture_fit.h"
#include "platform/hosts/pictures_folder.h"
#include "platform/png_shot.h"

// The numbers go up to 9999; after that one name is written over.
std::string FreeNumberedName(const std::filesystem::path& dir, const char* extension)
{
    for (int n = 1; n < 10000; n++) {
        char name[48];
        std::snprintf(name, sizeof name, "kmity-%03d.%s", n, extension);
        std::filesystem::path p = dir / name;
        std::error_code ec;
        if (!std::filesystem::exists(p, ec)) return p.string();
    }
    return (dir / (std::string("kmity.") + extension)).string();
}

std::string FreeShotName(const std::filesystem::path& dir) { return FreeNumberedName(dir, "png"); }

// The recording names the file written, so that its replay writes one of the same name.
WindowPicture WriteWindowPicture(const std::filesystem::path& shotDir)
{
    WindowPicture result;
    std::filesystem::path dir = PicturesFolder(shotDir.string(), ProcessPicturesEnvironment());
    result.folder = dir.string();
    if (dir.empty()) return result;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    result.path = FreeShotName(dir);
    std::vector<uint8_t> page(size_t(ScreenWidth) * ScreenHeight * 3),
        shot(size_t(ShotWidth) * ShotHeight * 3);
    RenderVisualPage(page.data());
    ScalePicture(page.data(), ShotWidth, ShotHeight, shot.data());
    result.written = WritePng(result.path, shot.data(), ShotWidth, ShotHeight);
    if (result.written) RecordShot(std::filesystem::path(result.path).filename().string());
    return result;
}

void TakeWindowPicture(const std::filesystem::path& shotDir, WindowMessages& messages)
{
    WindowPicture picture = WriteWindowPicture(shotDir);
    if (picture.written)
        messages.Show(WindowMessage::PictureWritten, picture.path);
    else
        messages.Show(WindowMessage::PictureNotWritten, picture.folder);
}

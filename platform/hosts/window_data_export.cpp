// SPDX-License-Identifier: GPL-3.0-or-later
// Shift-F12's exports: built by the program, named, written and recorded.
#include "platform/hosts/window_data_export.h"

#include <filesystem>
#include <fstream>

#include "platform/data_export.h"
#include "platform/hosts/input_recorder.h"
#include "platform/hosts/window_pictures.h"

// Nothing is made or written when there is nothing to export; the recording names the file
// written, so that its replay writes one of the same name.
WindowDataExport WriteWindowDataExport(const PicturesEnvironment& env)
{
    WindowDataExport result;
    std::string text;
    if (!BuildDataExport(text)) {
        result.nothing = true;
        return result;
    }
    const std::filesystem::path dir = DocumentsFolder(env);
    result.folder = dir.string();
    if (dir.empty()) return result;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    result.path = FreeNumberedName(dir, "csv");
    std::ofstream out(result.path, std::ios::binary);
    out << text;
    out.close();
    result.written = static_cast<bool>(out);
    if (result.written)
        RecordExport(std::filesystem::path(result.path).filename().string());
    else
        std::filesystem::remove(result.path, ec);  // no half-written file under the name
    return result;
}

void TakeWindowDataExport(WindowMessages& messages)
{
    const WindowDataExport written = WriteWindowDataExport(ProcessPicturesEnvironment());
    if (written.nothing)
        messages.Show(WindowMessage::NothingToExport);
    else if (written.written)
        messages.Show(WindowMessage::DataWritten, written.path);
    else
        messages.Show(WindowMessage::DataNotWritten, written.folder);
}

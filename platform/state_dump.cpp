// SPDX-License-Identifier: GPL-3.0-or-later
// The state dump: the program's part through its provider, then the platform's own fields,
// the visual page, the hardware palette and the mouse driver.
#include "platform/state_dump.h"

#include "platform/platform_state.h"

#include "platform/graphics.h"
#include "platform/mouse_driver.h"

namespace {

StateDumpProvider& Provider = PlatformState.stateDumpProvider;

}  // namespace

// The program names the function that adds its state record and parameter rows.
void SetStateDumpProvider(StateDumpProvider provider) { Provider = provider; }

// The program's fields first; the platform's fields are always its own.
nlohmann::json BuildStateDump()
{
    nlohmann::json dump = nlohmann::json::object();
    if (Provider != nullptr) Provider(dump);
    if (!dump.is_object()) dump = nlohmann::json::object();

    dump["visualPage"] = GetVisualPage();
    uint8_t palette[16] = {};
    GetPalette(palette);
    nlohmann::json values = nlohmann::json::array();
    for (uint8_t value : palette) values.push_back(value);
    dump["palette"] = values;

    const MouseDriverState mouse = MouseDriverSnapshot();
    dump["mouse"] = {
        {"x", mouse.x},       {"y", mouse.y},           {"visible", MouseCursorVisible()},
        {"xMin", mouse.xMin}, {"xMax", mouse.xMax},     {"yMin", mouse.yMin},
        {"yMax", mouse.yMax}, {"ratioX", mouse.ratioX}, {"ratioY", mouse.ratioY},
        {"page", mouse.page},
    };
    return dump;
}

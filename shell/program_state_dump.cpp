// SPDX-License-Identifier: GPL-3.0-or-later
// The program's part of the state dump: every field of the state record under its own name
// and the parameter rows of the panel.
#include "shell/program_state_dump.h"

#include <cmath>

#include "core/app_state.h"
#include "input/section_layout.h"
#include "instruments/instruments_overlay.h"
#include "instruments/model_clock.h"
#include "platform/program_options.h"
#include "platform/state_dump.h"

namespace {

// Quantities by symbol, a value that is not a number as null.
nlohmann::json NamedValues(const std::vector<NamedValue>& values)
{
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [symbol, value] : values)
        object[symbol] = std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(nullptr);
    return object;
}

// The instruments: the run's model time and slowdown, the values under the pointer and the
// measurement (none of them under --classic).
void FillInstrumentsDump(nlohmann::json& dump)
{
    const bool classic = ClassicMode();
    dump["modelTime"] = classic ? 0.0 : ModelTime();
    dump["slowdown"] = classic ? 1 : Slowdown();
    std::vector<NamedValue> values;
    dump["readout"] = PointerReadout(values) ? NamedValues(values) : nlohmann::json(nullptr);
    dump["measurement"] = CurrentMeasurement(values) ? NamedValues(values) : nlohmann::json(nullptr);
}

}  // namespace

// Writes the state record and the six rows into the dump.
void FillProgramStateDump(nlohmann::json& dump)
{
    const AppStateRecord& s = AppState;
    dump["command"] = s.command;
    dump["extended"] = s.extended;
    dump["inputEvent"] = s.inputEvent;
    dump["stepMode"] = s.stepMode;
    dump["selectedRow"] = s.selectedRow;
    dump["sectionCode"] = s.sectionCode;
    dump["lastRow"] = s.lastRow;
    dump["helpTopic"] = s.helpTopic;
    dump["dampingOnly"] = s.dampingOnly;
    dump["activePage"] = s.activePage;
    nlohmann::json palette = nlohmann::json::array();
    for (uint8_t entry : s.paletteShadow) palette.push_back(entry);
    dump["paletteShadow"] = palette;
    dump["userFont"] = s.userFont;
    dump["mouseSpeed"] = s.mouseSpeed;
    dump["mousePresent"] = s.mousePresent;
    dump["mouseButtons"] = s.mouseButtons;
    dump["graphDriver"] = s.graphDriver;
    dump["graphMode"] = s.graphMode;
    dump["springStretch"] = s.springStretch;
    dump["massOffset"] = s.massOffset;
    dump["figureLength"] = s.figureLength;
    dump["drawnFigureLength"] = s.drawnFigureLength;
    dump["sweepStep"] = s.sweepStep;

    nlohmann::json rows = nlohmann::json::array();
    for (const ParameterRow& r : SectionLayout.rows) {
        rows.push_back({
            {"value", r.value},
            {"scale", r.scale},
            {"position", r.position},
            {"minPosition", r.minPosition},
            {"maxPosition", r.maxPosition},
            {"zeroPosition", r.zeroPosition},
            {"valueText", r.valueText},
        });
    }
    dump["rows"] = rows;
    FillInstrumentsDump(dump);
}

// Makes the state dump ask the program for its part.
void RegisterProgramStateDump() { SetStateDumpProvider(FillProgramStateDump); }

#include "PatternView.h"

namespace fretloom {

std::optional<PatternView> viewPattern(std::string_view mask, std::string_view keyName,
                                       ViewMode mode) {
    const std::optional<int> offset = keyOffset(keyName);
    if (!offset)
        return std::nullopt;

    PatternView view;
    for (int slot = 1; slot <= kSlotCount; ++slot)
        view.formulaRow[static_cast<std::size_t>(slot - 1)] =
            slotPicture(slot, mode, isMember(mask, slot));

    for (int cell = 1; cell <= fretboard::kNoteCells; ++cell) {
        const auto pos = *fretboard::stringFretOf(cell);
        const int slot = slotOfPitchClass(fretboard::pitchClass(pos.stringRow, pos.fret), *offset);
        view.noteCells[static_cast<std::size_t>(cell - 1)] =
            view.formulaRow[static_cast<std::size_t>(slot - 1)];
    }
    view.formulaText = formulaText(mask);
    return view;
}

} // namespace fretloom

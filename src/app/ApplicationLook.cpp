// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "app/ApplicationLook.h"

#include "ui/editor/PatternEditor.h"
#include "ui/help/HelpView.h"
#include "ui/look/FixedLayoutStyle.h"
#include "ui/look/WindowLook.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/GreyControls.h"

namespace fretloom {

void setApplicationLook() {
    // The style first: the application polishes a class palette with the
    // style that stands when the palette is given.
    FixedLayoutStyle::install({&MainWindow::staticMetaObject, &PatternEditor::staticMetaObject});
    // The main window and the editor stand on the grey, and so do their
    // captions, with the colours the theme gives their kinds; the options
    // and fields draw their grounds as on a light desktop, to read right on
    // the grey.
    for (const QMetaObject* kind : {&MainWindow::staticMetaObject, &PatternEditor::staticMetaObject,
                                    &GreyCaption::staticMetaObject})
        useGreyBackground(*kind);
    for (const QMetaObject* kind :
         {&GreyOption::staticMetaObject, &ComboBoxOnGrey::staticMetaObject,
          &LineEditOnGrey::staticMetaObject})
        useLightControlColours(*kind);
    // The help document is a page: ink on paper.
    usePaperForText(HelpView::staticMetaObject);
}

} // namespace fretloom

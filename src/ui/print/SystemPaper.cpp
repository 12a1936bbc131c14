// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/print/SystemPaper.h"

#include "ui/print/PagePainting.h"

#include <paper.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace fretloom::systempaper {

namespace {

constexpr double kPointsPerInch = 72;
// The largest page PDF readers show, 200 inches a side.
constexpr double kLargestPdfSide = 14400;

// Room for the page inside the sheet's margins, and a page a PDF reader shows.
bool pageFits(QSizeF points) {
    const auto fits = [](double side) {
        return std::isfinite(side) && side > 2 * kSheetMarginInches * kPointsPerInch &&
               side <= kLargestPdfSide;
    };
    return fits(points.width()) && fits(points.height());
}

} // namespace

QPageSize paperOfSize(QSizeF points) {
    if (!pageFits(points))
        return QPageSize(QPageSize::A4);
    // Upright, as the printing turns every sheet across itself.
    if (points.width() > points.height())
        points.transpose();
    return QPageSize(points, QPageSize::Point, QString(), QPageSize::FuzzyOrientationMatch);
}

QPageSize defaultPaper() {
    // Started and ended around each question: libpaper 2 reads the sizes it
    // knows, the user's own among them, when it starts.
    paperinit();
    QPageSize sheet(QPageSize::A4);
    const std::unique_ptr<char, decltype(&std::free)> name(systempapername(), &std::free);
    if (name) {
        if (const paper* info = paperinfo(name.get()))
            sheet = paperOfSize(QSizeF(paperpswidth(info), paperpsheight(info)));
    }
    paperdone();
    return sheet;
}

} // namespace fretloom::systempaper

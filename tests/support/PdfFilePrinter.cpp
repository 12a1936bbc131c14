// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "support/PdfFilePrinter.h"

#include "ui/print/PagePainting.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include <optional>

namespace fretloom::test {

// Turns a page into PDF bytes with pagePdf and writes them to one file, reporting either outcome
// with the file's name. A later print replaces the earlier file.
PdfFilePrinter::PdfFilePrinter(QString fileName, QPageSize::PageSizeId paper)
    : m_fileName(std::move(fileName)), m_paper(paper) {}

namespace {

// The default printer's sheet: upright, with half-inch margins.
QPageLayout sheetLayout(QPageSize::PageSizeId paper) {
    // Margins are in points, 72 to the inch, so 36 is half an inch.
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
                       QPageLayout::Point);
}

} // namespace

PrintResult PdfFilePrinter::print(const PrintPage& page, PaperPictures& pictures) {
    // Counts attempts, so a print that fails below is included.
    ++m_printCount;
    const std::optional<QByteArray> pdf = pagePdf(page, pictures, sheetLayout(m_paper));
    if (!pdf)
        return {PrintResult::Status::NotPrinted, m_fileName, {}};
    QFile file(m_fileName);
    // QFile buffers its writes, so a full disk may show up at flush rather than at write.
    if (!file.open(QIODevice::WriteOnly) || file.write(*pdf) != pdf->size() || !file.flush())
        return {PrintResult::Status::NotPrinted, m_fileName, file.errorString()};
    return {PrintResult::Status::Printed, m_fileName, {}};
}

} // namespace fretloom::test

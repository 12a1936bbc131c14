// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/print/SystemPaper.h"

#include <QFile>
#include <QHash>

namespace fretloom::systempaper {

namespace {

// The first word of a paper file, outside lines that start a comment with "#".
QString firstWord(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A paper name is short; the rest of a large file is never needed.
    const QByteArray text = file.read(4096);
    QByteArray word;
    bool inComment = false;
    for (const char c : text) {
        if (inComment) {
            inComment = c != '\n';
            continue;
        }
        const bool space =
            c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
        if (space) {
            if (!word.isEmpty())
                break;
        } else if (c == '#' && word.isEmpty()) {
            inComment = true;
        } else {
            word += c;
        }
    }
    return QString::fromUtf8(word);
}

} // namespace

QPageSize paperNamed(const QString& name) {
    static const QHash<QString, QPageSize::PageSizeId> papers{
        {QStringLiteral("a0"), QPageSize::A0},
        {QStringLiteral("a1"), QPageSize::A1},
        {QStringLiteral("a2"), QPageSize::A2},
        {QStringLiteral("a3"), QPageSize::A3},
        {QStringLiteral("a4"), QPageSize::A4},
        {QStringLiteral("a5"), QPageSize::A5},
        {QStringLiteral("a6"), QPageSize::A6},
        {QStringLiteral("b4"), QPageSize::B4},
        {QStringLiteral("b5"), QPageSize::B5},
        {QStringLiteral("letter"), QPageSize::Letter},
        {QStringLiteral("note"), QPageSize::Letter},
        {QStringLiteral("legal"), QPageSize::Legal},
        {QStringLiteral("executive"), QPageSize::ExecutiveStandard},
        {QStringLiteral("halfletter"), QPageSize::Statement},
        {QStringLiteral("statement"), QPageSize::Statement},
        {QStringLiteral("tabloid"), QPageSize::Tabloid},
        {QStringLiteral("11x17"), QPageSize::Tabloid},
        {QStringLiteral("ledger"), QPageSize::Ledger},
        {QStringLiteral("folio"), QPageSize::Folio},
        {QStringLiteral("quarto"), QPageSize::Quarto},
        {QStringLiteral("10x14"), QPageSize::Imperial10x14},
        {QStringLiteral("dl"), QPageSize::EnvelopeDL},
        {QStringLiteral("c5"), QPageSize::EnvelopeC5},
        {QStringLiteral("comm10"), QPageSize::Envelope10},
    };
    return QPageSize(papers.value(name.toLower(), QPageSize::A4));
}

QString paperName(const QString& papersize, const QString& paperconf, const QString& systemFile) {
    if (!papersize.isEmpty())
        return papersize;
    return firstWord(paperconf.isEmpty() ? systemFile : paperconf);
}

QPageSize defaultPaper() {
    return paperNamed(
        paperName(qEnvironmentVariable("PAPERSIZE"), qEnvironmentVariable("PAPERCONF")));
}

} // namespace fretloom::systempaper

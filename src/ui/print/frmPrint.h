#pragma once

// The print page: a borderless copy of the main window's fretboard with one
// line of text under it (key, pattern name, "Formula:" and the formula text).
// It is built for one Print, filled from the main window, printed and dropped;
// it is never shown.

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <array>

class QLabel;

namespace fretloom {

class Form1;
class PictureCell;

class frmPrint : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidth = 629;
    static constexpr int kHeight = 214;

    explicit frmPrint(QWidget* parent = nullptr);

    // Copies the key, the pattern name, the formula text and the 177 cell
    // pictures, with their accessible names, from the main window. The
    // pictures are shared, not read again; where `sharper` holds a finer
    // version of a cell's picture (by file name), the cell takes that one.
    void Form_Load(const Form1& mainWindow, const QHash<QString, QPixmap>& sharper = {});

    PictureCell* fretboardCell(int cell) const;
    QLabel* Label1() const { return m_Label1; }
    QLabel* Label2() const { return m_Label2; }
    QLabel* Label3() const { return m_Label3; }
    QLabel* lblFormula() const { return m_lblFormula; }
    QLabel* Label4() const { return m_Label4; }

  private:
    void createFretboard();
    void createLabels();
    void setGrowingLabelText(QLabel* label, const QString& text);

    std::array<PictureCell*, 177> m_cells{};
    QLabel* m_Label1 = nullptr;
    QLabel* m_Label2 = nullptr;
    QLabel* m_Label3 = nullptr;
    QLabel* m_lblFormula = nullptr;
    QLabel* m_Label4 = nullptr;
};

} // namespace fretloom

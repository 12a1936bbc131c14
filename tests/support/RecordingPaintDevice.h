// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// A paint device that keeps what is painted on it instead of pixels: each
// fill, picture and piece of text, where it lands in the device's
// coordinates, the clip it was drawn within and its colour or font.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

namespace fretloom::test {

class RecordingPaintDevice final : public QPaintDevice {
  public:
    struct Fill {
        QRectF rect;
        QColor colour;
    };
    struct Picture {
        QRectF target;
        QImage pixels;
        QRectF clip; // empty when drawn without a clip
    };
    struct Text {
        QString text;
        QFont font;
        QPointF baseline; // where its first character's baseline starts
        QColor colour;
        QRectF clip;
    };

    explicit RecordingPaintDevice(QSize size);
    ~RecordingPaintDevice() override;

    QList<Fill> fills;
    QList<Picture> pictures;
    QList<Text> texts;   // in the order drawn, one entry a run of text
    int otherShapes = 0; // lines, paths, polygons: the page draws none

    QPaintEngine* paintEngine() const override;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    class Engine;
    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};

} // namespace fretloom::test

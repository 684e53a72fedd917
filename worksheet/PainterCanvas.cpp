#include "worksheet/PainterCanvas.h"

#include "worksheet/Fonts.h"

#include <QPainter>

namespace worksheet {

void PainterCanvas::setVisibleHeight(int pixels)
{
    BasicCanvas::setVisibleHeight(pixels);
    if (onVisibleHeight)
        onVisibleHeight(pixels);
}

void PainterCanvas::draw(const DrawOp& op)
{
    QPainter painter(&image_);
    paintOp(painter, op);
}

}  // namespace worksheet

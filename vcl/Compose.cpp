/*
 * Paints a form's visible graphic controls, bevels excepted, over its background colour into an
 * image.
 */
#include "Compose.h"

#include <QImage>
#include <QPainter>

#include "Form.h"
#include "Pictures.h"
#include "gfx/QtBridge.h"

TBitmap ComposePictures(TForm& form, const TRect& area) {
  QImage image(area.Right - area.Left, area.Bottom - area.Top, QImage::Format_RGB32);
  image.fill(ToQColor(form.Color()));
  QPainter painter(&image);
  // With area.Left 100, a control at 120 lands at x 20.
  painter.translate(-area.Left, -area.Top);
  for (TGraphicControl* g : form.Graphics())
    if (g->Visible() && !dynamic_cast<TBevel*>(g)) g->Paint(painter);
  painter.end();
  return TBitmap(image);
}

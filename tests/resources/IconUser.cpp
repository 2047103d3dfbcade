/*
 * Loads the compiled-in icon on each call and returns its size.
 */
#include "IconUser.h"

#include <QImage>

QSize storedIconSize() { return QImage(QStringLiteral(":/images/icon.png")).size(); }

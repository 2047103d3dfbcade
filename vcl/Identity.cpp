/*
 * Copies the identity into Qt's application-wide settings; it must run before a TIniFile is made,
 * whose QSettings take their file's place from these names.
 */
#include "vcl/Identity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include "PrintingModule.h"

void AnnounceIdentity(const ApplicationIdentity& identity) {
  QCoreApplication::setApplicationName(QString::fromStdString(identity.name));
  QCoreApplication::setOrganizationName(QString::fromStdString(identity.organisation));
  QCoreApplication::setOrganizationDomain(QString::fromStdString(identity.organisationDomain));
  QCoreApplication::setApplicationVersion(QString::fromStdString(identity.version));
  QGuiApplication::setDesktopFileName(QString::fromStdString(identity.desktopFileName));
  // An empty path leaves the printing module's place as it was.
  if (!identity.printingModule.empty()) SetPrintingModuleFile(identity.printingModule);
}

/*
 * Reads settings from two separate QSettings layers, the user's file before the system-wide one,
 * and writes to the user's alone. The Read methods take their candidates from Values, in that
 * order, and use the first that fits their type. A problem found in the constructor empties Values
 * and stops writing until EraseAll lifts it.
 */
#include "IniFile.h"

#include <QCoreApplication>
#include <QSettings>
#include <QVariant>

#include "vcl/core/Translate.h"

namespace {
// QSettings splits at the slash: section "Window" and ident "Left" name the entry Left in the
// group Window.
QString Key(const std::string& section, const std::string& ident) {
  return QString::fromStdString(section + "/" + ident);
}
}  // namespace

TIniFile::TIniFile()
    : user_(std::make_unique<QSettings>()),
      system_(std::make_unique<QSettings>(QSettings::SystemScope,
                                          QCoreApplication::organizationName(),
                                          QCoreApplication::applicationName())) {
  // Each layer by itself: a wrong value in the user's file must not hide the
  // administrator's.
  user_->setFallbacksEnabled(false);
  if (user_->status() != QSettings::NoError || system_->status() != QSettings::NoError)
    problem_ =
        Fill(Texts::Tr("Die Einstellungen in „%1“ (oder die Vorgaben des Systems) sind nicht "
                       "lesbar und bleiben unbeachtet."),
             {FileName()});
}

TIniFile::~TIniFile() = default;

std::string TIniFile::FileName() const { return user_->fileName().toStdString(); }

std::vector<std::string> TIniFile::Values(const std::string& section,
                                          const std::string& ident) const {
  std::vector<std::string> values;
  if (!problem_.empty()) return values;
  for (const QSettings* layer : {user_.get(), system_.get()}) {
    // An unquoted 1,2 in the file comes back as a string list, so this layer is passed over.
    const QVariant v = layer->value(Key(section, ident));
    // A list in the file's place of a value is no value.
    if (v.isValid() && v.typeId() == QMetaType::QString)
      values.push_back(v.toString().toStdString());
  }
  return values;
}

// Only the exact words count: "yes" in the user's file and "false" in the administrator's give
// false.
bool TIniFile::ReadBool(const std::string& section, const std::string& ident, bool def) const {
  for (const std::string& v : Values(section, ident)) {
    if (v == "true") return true;
    if (v == "false") return false;
  }
  return def;
}

// Blanks around the number are allowed; "12px" or a number beyond int fails, and the next layer
// gets its turn.
int TIniFile::ReadInteger(const std::string& section, const std::string& ident, int def) const {
  for (const std::string& v : Values(section, ident)) {
    bool ok = false;
    const int i = QString::fromStdString(v).trimmed().toInt(&ok);
    if (ok) return i;
  }
  return def;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& def) const {
  // Any string fits, so an empty one in the user's file also hides the administrator's.
  const auto values = Values(section, ident);
  return values.empty() ? def : values.front();
}

void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "true" : "false");
}
void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int value) {
  WriteString(section, ident, std::to_string(value));
}
void TIniFile::WriteString(const std::string& section, const std::string& ident,
                           const std::string& value) {
  if (problem_.empty()) user_->setValue(Key(section, ident), QString::fromStdString(value));
}

void TIniFile::EraseAll() {
  user_->clear();
  // The problem may lie in the administrator's file, which clearing the user's does not mend; then
  // it stays in force.
  if (system_->status() == QSettings::NoError) problem_.clear();
}

void TIniFile::UpdateFile() {
  if (problem_.empty()) user_->sync();
}

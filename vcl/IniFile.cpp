#include "IniFile.h"

#include <QSettings>
#include <QVariant>

namespace {
QString Key(const std::string& section, const std::string& ident) {
  return QString::fromStdString(section + "/" + ident);
}
}  // namespace

TIniFile::TIniFile() : settings_(std::make_unique<QSettings>()) {
  if (settings_->status() != QSettings::NoError)
    problem_ = "Die Einstellungen in „" + FileName() +
               "“ (oder die Vorgaben des Systems) sind nicht lesbar und bleiben unbeachtet.";
}

TIniFile::~TIniFile() = default;

std::string TIniFile::FileName() const { return settings_->fileName().toStdString(); }

bool TIniFile::ReadBool(const std::string& section, const std::string& ident, bool def) const {
  const QString v = ReadString(section, ident, "").c_str();
  if (v == QLatin1String("true")) return true;
  if (v == QLatin1String("false")) return false;
  return def;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& ident, int def) const {
  bool ok = false;
  const int v = QString::fromStdString(ReadString(section, ident, "")).trimmed().toInt(&ok);
  return ok ? v : def;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& def) const {
  if (!problem_.empty()) return def;
  const QVariant v = settings_->value(Key(section, ident));
  // A list or a group in the file's place of a value is no value.
  if (!v.isValid() || v.typeId() != QMetaType::QString) return def;
  return v.toString().toStdString();
}

void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "true" : "false");
}
void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int value) {
  WriteString(section, ident, std::to_string(value));
}
void TIniFile::WriteString(const std::string& section, const std::string& ident,
                           const std::string& value) {
  if (problem_.empty()) settings_->setValue(Key(section, ident), QString::fromStdString(value));
}

void TIniFile::EraseAll() {
  // The user's file only: with the fallbacks off, clear() sees nothing else.
  settings_->setFallbacksEnabled(false);
  settings_->clear();
  settings_->setFallbacksEnabled(true);
  problem_.clear();
}

void TIniFile::UpdateFile() {
  if (problem_.empty()) settings_->sync();
}

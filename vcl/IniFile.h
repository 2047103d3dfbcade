#pragma once
// The program's settings between runs, in the file the desktop keeps for it
// (by the organisation and the name the program announces). Beneath the user's
// own file lie an administrator's, in the folders of XDG_CONFIG_DIRS: a value
// the user's file does not hold is read from there; writing goes to the user's.
#include <memory>
#include <string>
#include <vector>

class QSettings;

class TIniFile {
 public:
  TIniFile();
  ~TIniFile();
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  // Empty, or one German sentence: a file could not be read or is no settings
  // file. Then every Read gives its default and nothing is written, so the
  // broken file stays as it is for whoever wants to look at it.
  const std::string& Problem() const { return problem_; }
  std::string FileName() const;  // the user's file

  // A value that is missing or of the wrong kind in the user's file is read
  // from the administrator's; missing or wrong there too, it gives `def`.
  bool ReadBool(const std::string& section, const std::string& ident, bool def) const;
  int ReadInteger(const std::string& section, const std::string& ident, int def) const;
  std::string ReadString(const std::string& section, const std::string& ident,
                         const std::string& def) const;
  void WriteBool(const std::string& section, const std::string& ident, bool value);
  void WriteInteger(const std::string& section, const std::string& ident, int value);
  void WriteString(const std::string& section, const std::string& ident, const std::string& value);
  // Forgets the user's own settings; an administrator's stay in force.
  void EraseAll();
  void UpdateFile();  // writes what was written, now

 private:
  // The values of the key in the user's file and the administrator's, in this order.
  std::vector<std::string> Values(const std::string& section, const std::string& ident) const;
  std::unique_ptr<QSettings> user_, system_;
  std::string problem_;
};

/*
 * Runs every test under one application object and gathers the messages shown through the handler
 * in one shared list, which keeps growing until ClearMessages empties it.
 */
#include "TestApp.h"

#include <gtest/gtest.h>

#include "vcl/Application.h"
#include "vcl/PrintingModule.h"
#include "vcl/Translations.h"

std::vector<RecordedMessage>& RecordedMessages() {
  static std::vector<RecordedMessage> messages;
  return messages;
}

void ClearMessages() { RecordedMessages().clear(); }

int MessageCount(MessageKind kind) {
  int count = 0;
  // The comparison adds 1 or 0, so two matches among three messages give 2.
  for (const auto& m : RecordedMessages()) count += m.kind == kind;
  return count;
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  OverridePrintingModuleFile(BINOMIAL_PRINTING_MODULE);
  // The window tests read the German texts, whatever the machine's locale.
  LoadProgramCatalogue(QStringLiteral("de"));
  TApplication app(argc, argv);
  app.Initialize();
  SetMessageHandler([](MessageKind kind, const std::string& text) {
    RecordedMessages().push_back({kind, text});
  });
  return RUN_ALL_TESTS();
}

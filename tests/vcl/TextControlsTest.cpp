// Fields and labels: the stored faces, geometry, font and colour they keep.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "TestApp.h"
#include "vcl/Form.h"
#include "vcl/TextControls.h"
#include "vcl/gfx/QtBridge.h"

namespace {

TEST(FontTest, StoredFacesMapToLiberationSansAtTheirPixelHeight) {
  // Both stored face names must lead to the same family, and the bold flag must survive in either
  // state.
  const struct {
    TFont font;
  } table[] = {{{"Arial", 11, true}}, {{"MS Sans Serif", 11, false}}, {{"Arial", 13, true}}};
  for (const auto& t : table) {
    SCOPED_TRACE(t.font.Name + " " + std::to_string(t.font.Height));
    // QFontInfo tells which font was really matched, not which was asked for, so the test needs
    // Liberation Sans installed on the machine.
    const QFontInfo info(ToQFont(t.font));
    EXPECT_EQ(info.family(), "Liberation Sans");
    EXPECT_EQ(info.pixelSize(), t.font.Height);
    EXPECT_EQ(info.bold(), t.font.Bold);
  }
}

TEST(FieldTest, FieldsKeepTheirStoredGeometryFontAndColour) {
  TForm form({.Caption = "fields",
              .Width = 408,
              .Height = 227,
              .Font = {"Arial", 11, true, clWindowText}});
  // Differs from the window's font in its face, while the edit below names no font at all and has
  // to take the window's.
  const TFont memoFont{"MS Sans Serif", 11, true, clWindowText};
  auto* edit = new TEdit(
      &form, {.Left = 8, .Top = 8, .Width = 41, .Height = 17, .Caption = "20", .Border = false});
  auto* memo = new TMemo(&form, {.Left = 8,
                                 .Top = 40,
                                 .Width = 145,
                                 .Height = 40,
                                 .Lines = {"Erste Zeile", "zweite"},
                                 .Font = memoFont,
                                 .Color = clInfoBk,
                                 .Border = false});
  // Shown before the checks: a child of a hidden window never counts as visible, so the scroll bar
  // check below would pass without proving anything.
  form.Show();
  EXPECT_EQ(edit->Handle()->geometry(), QRect(8, 8, 41, 17));
  EXPECT_FALSE(static_cast<QLineEdit*>(edit->Handle())->hasFrame());
  EXPECT_TRUE(edit->Handle()->font().bold()) << "the window's font is inherited";
  EXPECT_EQ(edit->Text(), "20");

  // The memo's handle is expected to be a QPlainTextEdit; the cast does not check it.
  auto* text = static_cast<QPlainTextEdit*>(memo->Handle());
  EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"Erste Zeile", "zweite"}));
  EXPECT_FALSE(text->verticalScrollBar()->isVisible());
  EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  // Base is the palette role Qt paints behind the text of an entry field, so this is where the
  // stored colour must arrive.
  EXPECT_EQ(text->palette().color(QPalette::Base), ToQColor(clInfoBk));
  EXPECT_FALSE(text->isReadOnly());
}

// A rich edit gives back its stored lines as they were: trailing and leading
// spaces, empty lines, lines longer than the field is wide (wrapped on screen,
// one line still), apostrophes and umlauts.
TEST(FieldTest, RichEditGivesBackItsLinesAsStored) {
  // The empty string at the end matters: it is a line of its own and must not be lost as a mere
  // final line break.
  const std::vector<std::string> lines = {"Für große n , ",
                                          "   eingerückt",
                                          "",
                                          "eine Zeile, die viel länger ist als das Feld breit",
                                          "'zäh'.",
                                          ""};
  TForm form({.Caption = "rich", .Width = 208, .Height = 127});
  auto* rich = new TRichEdit(&form, {.Left = 8,
                                     .Top = 8,
                                     .Width = 120,
                                     .Height = 90,
                                     .Lines = lines,
                                     .Border = false,
                                     .ReadOnly = true});
  // Showing the window lays the text out in the 120 pixel wide field, so the long line is really
  // wrapped when the lines are read back.
  form.Show();
  EXPECT_EQ(rich->Lines(), lines);
  // Text joins the six lines with five line breaks. The empty third line gives two breaks in a
  // row, and the empty last one leaves the text ending in a break.
  EXPECT_EQ(rich->Text(),
            "Für große n , \n   eingerückt\n\neine Zeile, die viel länger ist als das "
            "Feld breit\n'zäh'.\n");
}

}  // namespace

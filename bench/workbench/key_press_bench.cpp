// SPDX-License-Identifier: Apache-2.0
// One key press in a Code 128 text of 48 characters: key down, key press,
// the box's insertion, the change handler, BCDisplay and SetCode, over
// in-memory controls. The target is under 20 microseconds a key.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/encoder_loader.h"
#include "core/frm_about.h"
#include "core/frm_barcode.h"
#include "core/frm_lintok.h"
#include "core/frm_warning.h"
#include "core/memory/memory_button.h"
#include "core/memory/memory_combo_box.h"
#include "core/memory/memory_label.h"
#include "core/memory/memory_menu_item.h"
#include "core/memory/memory_picture_box.h"
#include "core/memory/memory_rich_text_box.h"
#include "core/memory/memory_text_box.h"
#include "core/memory/memory_window.h"

namespace lintok {
namespace {

// A Code 128 font string of the right shape without the cost of an encoder.
class FixedEncoders final : public EncoderLibraries {
 public:
  std::string TTFBarA(std::int32_t, const std::string& data) override { return data; }
  std::string TTFTextA(std::int32_t, const std::string& data) override { return data; }
  std::string TTFBarB(std::int32_t, const std::string& data) override {
    return "\xa2" + data + "\xad\xa4";
  }
  std::string TTFTextB(std::int32_t, const std::string& data) override { return data; }
};

class Services final : public HelpSystem,
                       public KeySender,
                       public ProgramControl,
                       public FontFamilies {
 public:
  void SetHelpFile(std::string_view) override {}
  void ShowTopic(int) override {}
  void SendKeys(std::string_view, bool) override {}
  void End() override {}
  std::vector<std::string> InstalledFamilies() const override { return {"QX39MD36", "QX128H36"}; }
};

// The main window and the dialog over in-memory controls, Code 128 with an
// automatic start chosen, the data box holding 47 characters.
struct Bench {
  explicit Bench(EncoderLibraries& encoders)
      : warning(settings, warning_form, message, ok),
        about1(kAboutProgram, about_form, heading, body),
        about2(kAboutMaker, about_form, heading, body),
        dialog(settings,
               {dialog_form, barcode, options, font, size, point_size, help, cancel, select},
               {mnu[6], mnu[0], mnu[1]}, services, services, warning),
        main(settings,
             {main_form,
              BcText,
              list,
              label,
              label,
              label,
              picture,
              rich,
              {&panel[0], &panel[1], &panel[2], &panel[3], &panel[4]},
              mnu[0],
              mnu[1],
              mnu[2],
              mnu[3],
              mnu[4],
              mnu[5],
              mnu[6],
              mnu[7],
              {&hot[0], &hot[1], &hot[2]}},
             {encoders, warning, about1, about2, services, services, services, nullptr}, dialog) {
    main.Form_Load();
    dialog.Form_Load();
    dialog_form.OnModal([this] {
      dialog.Form_Activate();
      barcode.Choose(12);
      options.Choose(0);
      dialog.cmdExit_Click();
    });
    main.mnuBcode_Click();
    for (int i = 0; i < 47; ++i) BcText.Key('A', 0, "Code128 data, typed 0123456789"[i % 30]);
  }

  Settings settings;
  Services services;
  MemoryWindow main_form, dialog_form, warning_form, about_form;
  MemoryTextBox BcText, message, body;
  MemoryComboBox list, barcode, options, font, size;
  MemoryLabel label, point_size, heading;
  std::array<MemoryLabel, 5> panel;
  MemoryPictureBox picture;
  MemoryRichTextBox rich;
  std::array<MemoryMenuItem, 8> mnu;
  std::array<MemoryMenuItem, 3> hot;
  MemoryButton ok, help, cancel, select;
  frmWarning warning;
  frmAbout about1, about2;
  frmBarcode dialog;
  frmLintok main;
};

void KeyPress(benchmark::State& state, EncoderLibraries& encoders) {
  Bench bench(encoders);
  const std::string text = bench.BcText.Text();
  for (auto _ : state) {
    bench.BcText.Key('X', 0, 'x');  // the 48th character
    state.PauseTiming();
    bench.BcText.SetText(text);
    bench.BcText.SetSelStart(static_cast<int>(text.size()));
    state.ResumeTiming();
  }
  if (bench.BcText.Text() != text) state.SkipWithError("the data box did not take the key");
}

void BM_KeyPressCode128(benchmark::State& state) {
  FixedEncoders encoders;
  KeyPress(state, encoders);
}
BENCHMARK(BM_KeyPressCode128);

void BM_KeyPressCode128WithTheEncoder(benchmark::State& state) {
  static LoadedEncoders encoders(LINTOK_LIBRARY_DIR);
  if (!encoders.Loaded()) {
    state.SkipWithError(encoders.Error().c_str());
    return;
  }
  KeyPress(state, encoders);
}
BENCHMARK(BM_KeyPressCode128WithTheEncoder);

}  // namespace
}  // namespace lintok

BENCHMARK_MAIN();

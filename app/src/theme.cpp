#include "theme.h"

#include "ui/context.h"
#include "ui/palette.h"

namespace veltrimar {

namespace {

// Opaque palette colours as ImGui style colours.
ImVec4 opaque(ui::Color c) {
    return ImVec4(static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
                  static_cast<float>(c.b) / 255.0f, 1.0f);
}

}  // namespace

void apply_theme(ImGuiStyle& style) {
    ImGuiStyle themed = style;
    ImGui::StyleColorsDark(&themed);
    ImVec4* colours = themed.Colors;
    // One text colour in every state; disabled widgets are dimmed by alpha instead.
    colours[ImGuiCol_Text] = opaque(palette::bright_text);
    colours[ImGuiCol_TextDisabled] = opaque(palette::bright_text);
    colours[ImGuiCol_Header] = opaque(palette::selection_blue);
    colours[ImGuiCol_TextSelectedBg] = opaque(palette::selection_blue);
    colours[ImGuiCol_PopupBg] = opaque(palette::page_fill);
    colours[ImGuiCol_WindowBg] = opaque(palette::page_fill);
    themed.ItemSpacing = ImVec2(8.0f, 6.0f);
    themed.FramePadding = ImVec2(12.0f, 5.0f);  // the kit's buttons pad with this
    style = themed;

    ui::Theme& kit = ui::theme();
    kit.text = palette::bright_text;
    kit.body_size = 14;
    kit.button_size = 14;
    kit.small_size = 12;
}

}  // namespace veltrimar

#include "theme.h"

namespace veltrimar {

namespace {

ImVec4 rgb(int r, int g, int b) {
    return ImVec4(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                  static_cast<float>(b) / 255.0f, 1.0f);
}

const ImVec4 bright_text = rgb(242, 242, 244);
const ImVec4 selection_blue = rgb(31, 122, 240);
const ImVec4 page_fill = rgb(30, 30, 32);

}  // namespace

void apply_theme(ImGuiStyle& style, float scale) {
    ImGuiStyle themed = style;
    ImGui::StyleColorsDark(&themed);
    ImVec4* colours = themed.Colors;
    // One text colour in every state; disabled widgets are dimmed by alpha instead.
    colours[ImGuiCol_Text] = bright_text;
    colours[ImGuiCol_TextDisabled] = bright_text;
    colours[ImGuiCol_Header] = selection_blue;
    colours[ImGuiCol_TextSelectedBg] = selection_blue;
    colours[ImGuiCol_PopupBg] = page_fill;
    colours[ImGuiCol_WindowBg] = page_fill;
    themed.ItemSpacing = ImVec2(8.0f, 6.0f);
    themed.FramePadding = ImVec2(12.0f, 5.0f);
    if (scale != 1.0f) themed.ScaleAllSizes(scale);
    style = themed;
}

}  // namespace veltrimar

/*
 * Judges an NVMe health log, collecting sentences for the user and a level that later findings can
 * raise but not lower. The drive's own warning bits are looked at first, then the spare blocks,
 * temperature, estimated life and media errors. When no check has added a sentence, a summary of
 * the good values is written instead.
 */
#include "health.h"

#include <string>

namespace veltrimar {
namespace {

// Bits of the critical warning byte that mean the drive itself reports a failure.
constexpr std::uint8_t kFailureBits = 0xFD;
// Tested apart from the failure table so that a low spare is not reported twice.
constexpr std::uint8_t kSpareBit = 0x01;
constexpr std::uint8_t kTemperatureBit = 0x02;

struct FailureSentence {
    std::uint8_t bit;
    const char* text;
};

constexpr FailureSentence kFailureSentences[] = {
    {0x01, "A reserva de blocos ficou abaixo do limite do fabricante."},
    {0x04, "O SSD informa confiabilidade reduzida por erros internos."},
    {0x08, "O SSD entrou em modo só leitura."},
    {0x10, "Falhou o backup da memória volátil do SSD."},
    {0x20, "A memória persistente do SSD entrou em modo só leitura."},
};

// Findings only ever raise the level.
void raise_to(HealthVerdict& verdict, HealthLevel level) {
    // Depends on HealthLevel being numbered from least to most serious.
    if (verdict.level < level) verdict.level = level;
}

}  // namespace

// The used share may pass 100, and the unsigned subtraction would then wrap around; 130 used gives
// 0 left.
std::uint32_t remaining_life_percent(const NvmeHealth& health) {
    return health.percentage_used > 100 ? 0 : 100 - health.percentage_used;
}

HealthVerdict assess_health(const NvmeHealth& health) {
    const std::uint8_t cw = health.critical_warning;
    HealthVerdict verdict;
    verdict.level = HealthLevel::Good;

    if ((cw & kFailureBits) != 0) {
        verdict.level = HealthLevel::Bad;
        for (const auto& s : kFailureSentences) {
            if ((cw & s.bit) != 0) verdict.messages.emplace_back(s.text);
        }
    }

    // A threshold of 0 turns this check off. It covers a drive whose numbers are below the limit
    // while its warning bit is clear: spare 5 against threshold 10 gives Bad.
    if (health.spare_threshold != 0 && (cw & kSpareBit) == 0 &&
        health.available_spare < health.spare_threshold) {
        verdict.messages.push_back(
            "Reserva de blocos em " + std::to_string(health.available_spare) +
            "%, abaixo do limite de " + std::to_string(health.spare_threshold) + "%.");
        raise_to(verdict, HealthLevel::Bad);
    }

    // Heat alone gives Attention; a level already at Bad stays there.
    if ((cw & kTemperatureBit) != 0) {
        verdict.messages.emplace_back("A temperatura passou do limite do fabricante.");
        raise_to(verdict, HealthLevel::Attention);
    }

    const std::uint32_t left = remaining_life_percent(health);
    if (left <= 10) {
        // 95 used gives "Resta 5%". At 100 or more nothing is left, so the text shows the used
        // share instead, which can be above 100.
        if (health.percentage_used <= 99) {
            verdict.messages.push_back("Resta " + std::to_string(left) +
                                       "% da vida útil estimada pelo fabricante.");
        } else {
            verdict.messages.push_back("Já passou da vida útil estimada pelo fabricante (" +
                                       std::to_string(health.percentage_used) + "% usada).");
        }
        raise_to(verdict, HealthLevel::Attention);
    }

    if (health.media_errors != 0) {
        verdict.messages.push_back(std::to_string(health.media_errors) +
                                   " erro(s) de mídia registrados pelo SSD.");
        raise_to(verdict, HealthLevel::Attention);
    }

    if (verdict.messages.empty()) {
        verdict.messages.push_back(
            "Sem avisos do SSD: reserva em " + std::to_string(health.available_spare) + "%, " +
            std::to_string(left) + "% de vida restante e nenhum erro de mídia.");
    }
    return verdict;
}

}  // namespace veltrimar

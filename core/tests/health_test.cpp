/*
 * Pins what assess_health makes of an NVMe health log: a level (Good, Attention or Bad) and the
 * exact Portuguese sentences shown with it. The tests start from one healthy baseline and change a
 * field or a few, so a different verdict can only come from those fields. Message lists are mostly
 * compared whole, which fixes wording, order and the absence of extra sentences together. The last
 * test mixes findings: the sentences add up while the level stays at the worst one found.
 */
#include "health.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrimar {
namespace {

using Messages = std::vector<std::string>;

const std::string kSpareBit = "A reserva de blocos ficou abaixo do limite do fabricante.";
const std::string kReliability = "O SSD informa confiabilidade reduzida por erros internos.";
const std::string kReadOnly = "O SSD entrou em modo só leitura.";
const std::string kBackup = "Falhou o backup da memória volátil do SSD.";
const std::string kPersistent = "A memória persistente do SSD entrou em modo só leitura.";
const std::string kHot = "A temperatura passou do limite do fabricante.";
// Its figures belong to healthy(): spare 100, and 3% used leaves 97% of life. Changing the
// baseline means changing this sentence too.
const std::string kNoWarnings =
    "Sem avisos do SSD: reserva em 100%, 97% de vida restante e nenhum erro de mídia.";

// A healthy drive: every rule stays quiet.
NvmeHealth healthy() {
    // Fields not set here keep their NvmeHealth defaults. The tests count on critical_warning and
    // media_errors starting at zero, otherwise the baseline would already carry findings.
    NvmeHealth h;
    h.available_spare = 100;
    h.spare_threshold = 10;
    h.percentage_used = 3;
    return h;
}

NvmeHealth with_warning(std::uint8_t cw) {
    NvmeHealth h = healthy();
    h.critical_warning = cw;
    return h;
}

TEST(AssessHealth, HealthyDriveSaysSoWithItsFigures) {
    const HealthVerdict v = assess_health(healthy());
    EXPECT_EQ(v.level, HealthLevel::Good);
    EXPECT_EQ(v.messages, Messages{kNoWarnings});
}

TEST(AssessHealth, EachCriticalWarningBitAlone) {
    struct Case {
        std::uint8_t cw;
        HealthLevel level;
        Messages messages;
    };
    // 0x02 is the only bit that stops at Attention. 0x40 and 0x80 have no sentence of their own:
    // they raise the level to Bad, and the empty list then falls back to the no-warnings sentence.
    const Case cases[] = {
        {0x01, HealthLevel::Bad, {kSpareBit}},    {0x02, HealthLevel::Attention, {kHot}},
        {0x04, HealthLevel::Bad, {kReliability}}, {0x08, HealthLevel::Bad, {kReadOnly}},
        {0x10, HealthLevel::Bad, {kBackup}},      {0x20, HealthLevel::Bad, {kPersistent}},
        {0x40, HealthLevel::Bad, {kNoWarnings}},  {0x80, HealthLevel::Bad, {kNoWarnings}},
    };
    for (const auto& c : cases) {
        // Converted to int because a std::uint8_t would be streamed as a character, not as a
        // number.
        SCOPED_TRACE(int{c.cw});
        const HealthVerdict v = assess_health(with_warning(c.cw));
        EXPECT_EQ(v.level, c.level);
        EXPECT_EQ(v.messages, c.messages);
    }
}

TEST(AssessHealth, CombinedBitsKeepTheirOrder) {
    struct Case {
        std::uint8_t cw;
        HealthLevel level;
        Messages messages;
    };
    // The order is not bit order: heat is bit 0x02, yet its sentence comes after those of 0x04 to
    // 0x20. In 0x42 the heat sentence fills the list, so the fallback sentence is not added, while
    // 0x40 still makes the level Bad.
    const Case cases[] = {
        {0x03, HealthLevel::Bad, {kSpareBit, kHot}},
        {0x0C, HealthLevel::Bad, {kReliability, kReadOnly}},
        {0x42, HealthLevel::Bad, {kHot}},
        {0xC0, HealthLevel::Bad, {kNoWarnings}},
        {0xFF, HealthLevel::Bad, {kSpareBit, kReliability, kReadOnly, kBackup, kPersistent, kHot}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.cw});
        const HealthVerdict v = assess_health(with_warning(c.cw));
        EXPECT_EQ(v.level, c.level);
        EXPECT_EQ(v.messages, c.messages);
    }
}

TEST(AssessHealth, SpareBelowThreshold) {
    NvmeHealth h = healthy();
    h.available_spare = 5;
    h.spare_threshold = 10;
    HealthVerdict v = assess_health(h);
    EXPECT_EQ(v.level, HealthLevel::Bad);
    EXPECT_EQ(v.messages, Messages{"Reserva de blocos em 5%, abaixo do limite de 10%."});

    // The drive's own spare bit already says it; the sentence is not repeated.
    h.critical_warning = 0x01;
    v = assess_health(h);
    EXPECT_EQ(v.messages, Messages{kSpareBit});

    h.critical_warning = 0;
    // The comparison is strict: a spare of 10 with a threshold of 10 is not below it, so the drive
    // stays Good.
    h.available_spare = 10;
    EXPECT_EQ(assess_health(h).level, HealthLevel::Good);

    // With a threshold of 0 the rule cannot fire, not even when the spare itself is 0.
    h.available_spare = 0;
    h.spare_threshold = 0;
    v = assess_health(h);
    EXPECT_EQ(v.level, HealthLevel::Good);
    EXPECT_EQ(v.messages, Messages{"Sem avisos do SSD: reserva em 0%, 97% de vida restante e "
                                   "nenhum erro de mídia."});
}

TEST(AssessHealth, RemainingLife) {
    struct Case {
        std::uint32_t used;
        std::uint32_t left;
        HealthLevel level;
        std::string message;
    };
    // Life left is 100 minus the used figure, held at 0 from 100 upwards. Without that clamp, 101
    // used would wrap in unsigned arithmetic to 4294967295 left. Attention starts at 90 used,
    // which is 10 left, and from 100 on the sentence quotes the used figure instead.
    const Case cases[] = {
        {0, 100, HealthLevel::Good,
         "Sem avisos do SSD: reserva em 100%, 100% de vida restante e "
         "nenhum erro de mídia."},
        {89, 11, HealthLevel::Good,
         "Sem avisos do SSD: reserva em 100%, 11% de vida restante e "
         "nenhum erro de mídia."},
        {90, 10, HealthLevel::Attention, "Resta 10% da vida útil estimada pelo fabricante."},
        {99, 1, HealthLevel::Attention, "Resta 1% da vida útil estimada pelo fabricante."},
        {100, 0, HealthLevel::Attention,
         "Já passou da vida útil estimada pelo fabricante (100% usada)."},
        {101, 0, HealthLevel::Attention,
         "Já passou da vida útil estimada pelo fabricante (101% usada)."},
        {250, 0, HealthLevel::Attention,
         "Já passou da vida útil estimada pelo fabricante (250% usada)."},
        {4294967295u, 0, HealthLevel::Attention,
         "Já passou da vida útil estimada pelo fabricante (4294967295% usada)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used);
        NvmeHealth h = healthy();
        h.percentage_used = c.used;
        EXPECT_EQ(remaining_life_percent(h), c.left);
        const HealthVerdict v = assess_health(h);
        EXPECT_EQ(v.level, c.level);
        EXPECT_EQ(v.messages, Messages{c.message});
    }
}

TEST(AssessHealth, MediaErrors) {
    NvmeHealth h = healthy();
    h.media_errors = 3;
    HealthVerdict v = assess_health(h);
    EXPECT_EQ(v.level, HealthLevel::Attention);
    EXPECT_EQ(v.messages, Messages{"3 erro(s) de mídia registrados pelo SSD."});

    // The largest 64-bit count must be printed as unsigned; through a signed type it would read
    // -1.
    h.media_errors = 18446744073709551615u;
    EXPECT_EQ(assess_health(h).messages,
              Messages{"18446744073709551615 erro(s) de mídia registrados pelo SSD."});
}

TEST(AssessHealth, FindingsAddUpAndNeverLowerTheLevel) {
    NvmeHealth h = healthy();
    // 0x06 joins heat (0x02) and reliability (0x04). The measured spare, 5 against 10, is reported
    // after the reliability bit but before heat, then come life (100 - 95 = 5) and media errors.
    // The Attention findings that follow do not pull Bad down.
    h.critical_warning = 0x06;
    h.available_spare = 5;
    h.percentage_used = 95;
    h.media_errors = 1;
    HealthVerdict v = assess_health(h);
    EXPECT_EQ(v.level, HealthLevel::Bad);
    EXPECT_EQ(v.messages,
              (Messages{kReliability, "Reserva de blocos em 5%, abaixo do limite de 10%.", kHot,
                        "Resta 5% da vida útil estimada pelo fabricante.",
                        "1 erro(s) de mídia registrados pelo SSD."}));

    // The 95% used and the one media error are still set from above, so heat, life and media
    // errors give three sentences, each worth Attention only.
    h.critical_warning = 0x02;
    h.available_spare = 100;
    v = assess_health(h);
    EXPECT_EQ(v.level, HealthLevel::Attention);
    EXPECT_EQ(v.messages.size(), 3u);
}

}  // namespace
}  // namespace veltrimar

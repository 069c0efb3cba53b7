// Any three doubles: a result whose texts are plain numbers and whose
// sizes are finite, or a limit; never a crash or undefined behaviour.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "fuzz_checks.h"
#include "core/geometry/transition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double inputs[3];
    if (size < sizeof inputs) return 0;
    std::memcpy(inputs, data, sizeof inputs);

    const quillmere::TransitionOutcome outcome = quillmere::ComputeTransition(inputs[0], inputs[1], inputs[2]);
    if (!outcome) return 0;
    for (const std::string* text : {&outcome->PhiText, &outcome->ThetaText, &outcome->R1Text, &outcome->R2Text,
                                    &outcome->WText, &outcome->HText}) {
        FUZZ_CHECK(LooksLikeShownNumber(*text, false));
    }
    FUZZ_CHECK(outcome->SinPhi > 0 && outcome->SinPhi < 1);
    FUZZ_CHECK(outcome->Theta > 0 && outcome->Theta < 6.2832f);
    FUZZ_CHECK(std::isfinite(outcome->W) && std::isfinite(outcome->H));
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "activefilter/stage_tables.h"

namespace morvanex::activefilter {

namespace {

// Each table lists the orders 2 to 8 one after another, a row per order. The figures are used
// exactly as they stand here; they were rounded when the tables were made, and every printed
// component value depends on that rounding.

constexpr StageTable kButterWorth{
    {1,                                       //
     1, 1,                                    //
     1, 1,                                    //
     1, 1, 1,                                 //
     1, 1, 1,                                 //
     1, 1, 1, 1,                              //
     1, 1, 1, 1},                             //
    {0.707107,                                //
     0.5, 1,                                  //
     0.541196, 1.306563,                      //
     0.5, 0.618034, 1.618034,                 //
     0.517638, 0.707107, 1.931852,            //
     0.5, 0.554958, 0.801938, 2.24698,        //
     0.509796, 0.601345, 0.899976, 2.562915}  //
};

// The Bessel factors differ from 1, so each stage's natural frequency is moved off the cutoff. For
// example order 3 starts at index 1, after order 2's single row: f 1.32475 with Q 0.5 marks its
// first-order section.
constexpr StageTable kBessel{
    {1.2742,                               //
     1.32475, 1.44993,                     //
     1.43241, 1.60594,                     //
     1.5047, 1.55876, 1.75812,             //
     1.60653, 1.69186, 1.90782,            //
     1.68713, 1.71911, 1.82539, 2.05279,   //
     1.78143, 1.83514, 1.95645, 2.19237},  //
    {0.57735,                              //
     0.5, 0.69104,                         //
     0.52193, 0.80554,                     //
     0.5, 0.56354, 0.91648,                //
     0.51032, 0.6112, 1.0233,              //
     0.5, 0.53235, 0.66083, 1.1263,        //
     0.50599, 0.55961, 0.71085, 1.2257}    //
};

// Within each order the last Q grows with the order: 1.34092758 at order 3 and 8.0819 at order 8.
// Order 6, stage 2 sits at index 1 + 2 + 2 + 3 + 1 = 9, which gives f 0.83449 and Q 1.33157.
constexpr StageTable kChebyshev01{
    {1.82044969,                           //
     0.96940571, 1.29990285,               //
     0.78926, 1.15327,                     //
     0.53891, 0.79745, 1.09313,            //
     0.51319, 0.83449, 1.06273,            //
     0.37678, 0.57464, 0.86788, 1.0452,    //
     0.38159, 0.64514, 0.89381, 1.03416},  //
    {0.76735933,                           //
     0.5, 1.34092758,                      //
     0.6188, 2.18293,                      //
     0.5, 0.91452, 3.28201,                //
     0.59946, 1.33157, 4.6329,             //
     0.5, 0.8464, 1.84721, 6.23324,        //
     0.59318, 1.18296, 2.45282, 8.0819}    //
};

// These figures carry more digits than most other tables, and they are used exactly as written.
// Order 4, stage 2 is at index 1 + 2 + 1 = 4: f 1.0779389, Q 2.53611003.
constexpr StageTable kChebyshev025{
    {1.453972,                                        //
     0.767222, 1.156992,                              //
     0.674422, 1.0779389,                             //
     0.43695094, 0.73240537, 1.04663013,              //
     0.44406278, 0.79385418, 1.03112422,              //
     0.30759868, 0.53185717, 0.84016511, 1.022302,    //
     0.33164221, 0.6169154, 0.87365213, 1.01679206},  //
    {0.8092535,                                       //
     0.5, 1.508026,                                   //
     0.65724941, 2.53611003,                          //
     0.5, 1.03593188, 3.87568249,                     //
     0.63702676, 1.5556533, 5.52041644,               //
     0.5, 0.95955699, 2.19038689, 7.46782065,         //
     0.63040832, 1.38326472, 2.93174127, 9.71678271}  //
};

constexpr StageTable kChebyshev05{
    {1.23134,                              //
     0.626456, 1.068853,                   //
     0.597, 1.03127,                       //
     0.36232, 0.69048, 1.01773,            //
     0.39623, 0.76812, 1.01145,            //
     0.25617, 0.50386, 0.82273, 1.00802,   //
     0.29674, 0.59887, 0.86101, 1.00595},  //
    {0.86372,                              //
     0.5, 1.706189,                        //
     0.70511, 2.94055,                     //
     0.5, 1.17781, 4.54496,                //
     0.68364, 1.81038, 6.51285,            //
     0.5, 1.09155, 2.57555, 8.8418,        //
     0.67657, 1.61068, 3.46567, 11.5308}   //
};

// This table holds the highest Q of all six: 14.240451 for order 8's last stage. Because Q ascends
// within an order, that stage is the one at the output.
constexpr StageTable kChebyshev10{
    {1.05000492,                                      //
     0.4941706, 0.99709808,                           //
     0.52858121, 0.99322952,                          //
     0.28949334, 0.65520829, 0.99414028,              //
     0.35313863, 0.74680626, 0.99535536,              //
     0.2054143, 0.48005222, 0.80836594, 0.99633301,   //
     0.2650683, 0.58383153, 0.85061312, 0.99706606},  //
    {0.95652007,                                      //
     0.5, 2.01772034,                                 //
     0.78454847, 3.55904407,                          //
     0.5, 1.39879207, 5.55644131,                     //
     0.76086887, 2.19801836, 8.00369069,              //
     0.5, 1.29693447, 3.1558619, 10.8986569,          //
     0.75304232, 1.95648579, 4.26607656, 14.240451}   //
};

}  // namespace

// Settings::select_method stores this text in method_text, so changing a caption here also changes
// what the settings carry.
const char* method_caption(Method method) {
    switch (method) {
        case Method::ButterWorth:
            return "Butter Worth";
        case Method::Bessel:
            return "Bessel";
        case Method::Chebyshev01:
            return "Chebyshev 0.1dB";
        case Method::Chebyshev025:
            return "Chebyshev 0.25dB";
        case Method::Chebyshev05:
            return "Chebyshev 0.5dB";
        case Method::Chebyshev10:
            return "Chebyshev 1.0dB";
    }
    // Reached only for a value outside the six enumerators, which then gets an empty caption.
    return "";
}

// Returns a reference to a namespace-scope constant that lives for the whole program, so callers
// may keep the reference.
const StageTable& stage_table(Method method) {
    switch (method) {
        case Method::ButterWorth:
            return kButterWorth;
        case Method::Bessel:
            return kBessel;
        case Method::Chebyshev01:
            return kChebyshev01;
        case Method::Chebyshev025:
            return kChebyshev025;
        case Method::Chebyshev05:
            return kChebyshev05;
        case Method::Chebyshev10:
            return kChebyshev10;
    }
    // A value outside the six enumerators falls back to the Butter Worth table, so callers always
    // receive a full table.
    return kButterWorth;
}

}  // namespace morvanex::activefilter

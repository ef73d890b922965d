#include "nursing/profile/CF4Checklist.h"

namespace nursing::profile {

const std::vector<CF4Area>& CF4Areas()
{
    static const std::vector<CF4Area> areas{
        {"GENERAL_SURVEY", "optGS", 0, {{1, "Awake and alert"}, {2, "Altered sensorium"}}},
        {"HEENT", "chkHEENT", 11,
         {{11, "Essentially Normal"}, {12, "Abnormal pupillary reaction"}, {13, "Cervical lympadenopathy"}, {14, "Dry mucous membrane"},
          {15, "Icteric sclerae"}, {16, "Pale conjunctivae"}, {17, "Sunken eyeballs"}, {18, "Sunken fontanelle"}}},
        {"CHEST/LUNGS", "chkCHESTLUNGS", 6,
         {{3, "Intercostal rib/clavicular retraction"}, {4, "Rales/crackles/rhonchi"}, {5, "Wheezes"}, {6, "Essentially normal"},
          {7, "Asymmetrical chest expansion"}, {8, "Decreased breath sounds"}, {9, nullptr}, {10, "Lump/s over breast(s)"}}},
        {"CVS", "chkCVS", 5,
         {{3, "Heaves and/or thrills"}, {4, "Murmurs"}, {5, "Essentially normal"}, {6, "Displaced apex beat"}, {7, "Irregular rhythm"},
          {8, "Muffled heart sounds"}, {9, "Pericardial bulge"}}},
        {"ABDOMEN", "chkAbdomen", 7,
         {{7, "Essentially normal"}, {8, "Abdominal rigidity"}, {9, "Abdomen tenderness"}, {10, "Hyperactive bowel sounds"},
          {11, "Palpable mass(es)"}, {12, "Tympanitic/dull abdomen"}, {13, "Uterine contraction"}}},
        {"GU(IE)", "chkGU", 1,
         {{1, "Essentially normal"}, {2, "Blood stained in exam finger"}, {3, "Cervical dilatation"}, {4, "Presence of abnormal discharge"}}},
        {"SKIN/EXTREMETIES", "chkSkinExtremities", 1,
         {{1, "Essentially normal"}, {2, "Clubbing"}, {3, "Cold clammy skin"}, {4, "Cyanosis/mottled skin"}, {5, "Edema/swelling"},
          {6, "Decreased mobility"}, {7, "Pale nailbeds"}, {8, "Poor skin turgor"}, {9, "Rashes/petechiae"}, {10, "Weak pulses"}}},
        {"NEURO-EXAM", "chkNeuroExam", 6,
         {{6, "Essentially normal"}, {7, "Abnormal gait"}, {8, "Abnormal position sense"}, {9, "Abnormal/decreased sensation"},
          {10, "Abnormal reflex(es)"}, {11, "Poor/altered memory"}, {12, "Poor muscle tone/strength"}, {13, "Poor coordination"}}},
    };
    return areas;
}

}  // namespace nursing::profile

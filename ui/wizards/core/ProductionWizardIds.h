/*
 * Collects the numbers that tie the production wizard's code to its dialog templates, controls,
 * menu items, help topics and texts. Page ids double as the answers of the Next and Back rules, so
 * ProductionPageFlow works with the WizardPage values directly. Pages, help topics and texts have
 * namespaces, because they share names such as OutputType, while control ids are global and told
 * apart by prefix. Many numbers occur several times in different roles; what must stay unique is a
 * control id within one page or dialog.
 */
#pragma once
// Templates, controls, texts and help contexts of the production wizard: its sheet,
// the output type page, the per-format pages, the output size, options and output
// file pages, and the dialogs they open. Control ids are unique within their page.

namespace WizardPage {
// A page's Next or Back answers a template id, Stay, or NextInOrder.
inline constexpr int Stay = -1;
// These two values follow the Windows property sheet's convention for its Next and Back
// notifications: -1 keeps the current page, 0 goes to the neighbouring one, and another value
// names a page by its template. ProductionPageFlow ends a walk at either, so no page may use them
// as its id.
inline constexpr int NextInOrder = 0;

// The sheet may lack this page; Back of the output type page then answers Stay.
inline constexpr int Start = 34014;
inline constexpr int OutputType = 241;
// The control sections further down are headed by these template numbers, so page 242 there is
// this one.
inline constexpr int OutputSize = 242;
inline constexpr int OutputFile = 244;
inline constexpr int AviOptions = 245;
inline constexpr int EncoderRates = 246;
inline constexpr int EncoderProfile = 247;
// The controls and texts of this page carry GIF in their names instead of FrameExport.
inline constexpr int FrameExport = 248;
inline constexpr int Movie = 249;
inline constexpr int ScreenCodec = 250;
// When the sheet lacks this page, the player outputs go through the output size page instead.
inline constexpr int Player = 1940;
// The number comes back below as IDC_INFO_TEXT1. That one is a control and this one a template, so
// the two do not collide.
inline constexpr int Options = 1474;
inline constexpr int Chapters = 1514;
// This page and the MPEG-4 page after it lead straight to the output file page.
inline constexpr int AudioOnly = 3082;
inline constexpr int Mpeg4 = 3083;
// In the page flow rules only FormatOptionsStartPage answers this page. On the normal road the
// same output type goes to the player page or the output size page.
inline constexpr int PlayerMpeg4Companion = 3175;
// The template of the preset wizard's first page, whose control ids are in PresetWizardIds.h. Back
// of a per-format page leads here when there is no export job.
inline constexpr int PresetStart = 434;
inline constexpr int Results = 425;
// Pages of the goal road; named here so the sheet's commit table knows them.
inline constexpr int GoalChoice = 1518;
// The goal pages have no case in ProductionPageFlow. Its default rules would take them for
// per-format pages, so they must not be fed into its walks.
inline constexpr int GoalSize = 1534;
inline constexpr int GoalAudio = 1536;
inline constexpr int GoalLocation = 1538;
inline constexpr int GoalFeatures = 1761;
inline constexpr int GoalOptions = 1718;
inline constexpr int GoalFinish = 1544;
} // namespace WizardPage

// The production goal of the output type road (the goal pages choose the others).
inline constexpr int kCustomRoadGoal = 5;

// Buttons of the sheet's row.
inline constexpr int IDC_WIZARD_BACK = 12323;
// Back, Next and Finish carry the ids that Windows gives the buttons of its own wizard sheets,
// 0x3023 to 0x3025, so the numbers are not free to choose.
inline constexpr int IDC_WIZARD_NEXT = 12324;
inline constexpr int IDC_WIZARD_FINISH = 12325;
inline constexpr int IDC_WIZARD_HISTORY = 3058;
// Items of the history menu: the history dialog, and the same opened on the latest record.
inline constexpr int IDM_HISTORY_DIALOG = 3045;
// Menu commands, not controls: they arrive as the chosen item of the history button's menu.
inline constexpr int IDM_HISTORY_LATEST = 3056;

// Which buttons a page asks for (PSWIZB_ values).
enum WizardButtons : int {
    // The values are sums of bits: Back is 1, Next 2 and Finish 4. Back with Next is therefore 3,
    // and Back with Finish is 5.
    WizardNext = 2,
    WizardBackNext = 3,
    WizardFinish = 4,
    WizardBackFinish = 5,
};

// ----- Page 241: output type -----
inline constexpr int IDC_TYPE_AVI = 280;
// The types run from 280 to 288 in one row, except for the MPEG-4 player at the end of the list. A
// loop over the row has to treat that one separately.
inline constexpr int IDC_TYPE_PLAYER = 281;
inline constexpr int IDC_TYPE_GIF = 282;
inline constexpr int IDC_TYPE_SCREEN_CODEC = 283;
inline constexpr int IDC_TYPE_ENCODER = 284;
inline constexpr int IDC_TYPE_MOVIE = 285;
inline constexpr int IDC_TYPE_PROFILE = 286;
inline constexpr int IDC_TYPE_MPEG4 = 287;
inline constexpr int IDC_TYPE_AUDIO_ONLY = 288;
inline constexpr int IDC_TYPE_PLAYER_MPEG4 = 3180;
// The extra outputs of the page base.
inline constexpr int IDC_EXTRA_AUDIO = 310;
// 310 and 311 are also the colour choice and the frame rate of the per-format pages. One page can
// therefore hold only one of the two pairs.
inline constexpr int IDC_EXTRA_FILE = 311;
inline constexpr int IDC_EXTRA_AUDIO_ROW = 362;
inline constexpr int IDC_EXTRA_FILE_PATH = 1267;
inline constexpr int IDC_EXTRA_FILE_BROWSE = 1268;
inline constexpr int IDC_EXTRA_MPEG4 = 2097;
// The variant texts Mpeg4Variant0 to Mpeg4Variant3 have consecutive numbers, so text 3168 + n
// belongs to variant n, for n from 0 to 3.
inline constexpr int IDC_EXTRA_MPEG4_VARIANT = 2119;

// ----- Per-format pages -----
inline constexpr int IDC_SUMMARY = 304;
inline constexpr int IDC_USE_SLIDERS = 1574;
inline constexpr int IDC_USE_CUSTOM = 1575;
inline constexpr int IDC_COLOUR_CHOICE = 310;
// Shared by several per-format pages, which is possible because each page looks up ids among its
// own controls.
inline constexpr int IDC_FRAME_RATE = 311;
// Page 245.
inline constexpr int IDC_AVI_AUDIO_FORMAT = 312;
inline constexpr int IDC_AVI_COMPRESSOR = 313;
inline constexpr int IDC_AVI_INCLUDE_AUDIO = 314;
inline constexpr int IDC_AVI_INTERLEAVE = 315;
inline constexpr int IDC_AVI_INTERLEAVE_EVERY = 316;
// The interval has a single number field and two unit buttons, so its value means nothing until
// the chosen unit is known.
inline constexpr int IDC_AVI_UNIT_FRAMES = 317;
inline constexpr int IDC_AVI_UNIT_MS = 318;
inline constexpr int IDC_AVI_AUDIO_GROUP = 2406;
// Page 248.
inline constexpr int IDC_GIF_KEY_AUTO = 344;
inline constexpr int IDC_GIF_KEY_EVERY = 345;
inline constexpr int IDC_GIF_KEY_INTERVAL = 346;
inline constexpr int IDC_GIF_LOOP = 347;
inline constexpr int IDC_GIF_ONCE = 348;
// Names that end in a number repeat the control's id and say nothing more. The matching texts are
// GifOption349 and GifOption350, so a changed id should change both names.
inline constexpr int IDC_GIF_OPTION349 = 349;
inline constexpr int IDC_GIF_OPTION350 = 350;
// Page 249.
inline constexpr int IDC_MOVIE_SETTINGS = 1578;
// Pages 246 and 250: rate slots 323..331 (327 never used).
inline constexpr int IDC_SLOT_FIRST = 323;
// A slot's place is its id less 323, so 328 is place 5. Place 4 is the hole at 327: the range
// spans nine ids but holds eight controls, and a loop over it must step past the hole.
inline constexpr int IDC_SLOT_UNUSED = 327;
inline constexpr int IDC_SLOTS_SEVERAL = 319;
// The two slot modes lie just below the slot range, outside a loop that starts at IDC_SLOT_FIRST.
inline constexpr int IDC_SLOTS_ONE = 320;
inline constexpr int IDC_ENCODER_AUDIO = 333;
inline constexpr int IDC_ENCODER_VIDEO = 334;
inline constexpr int IDC_ENCODER_TWO_PASS = 335;
inline constexpr int IDC_ENCODER_OPTION336 = 336;
inline constexpr int IDC_ENCODER_DEFAULTS = 337;
// 338 is also the profile list of page 247. The encoder's own page is 246, so they never meet in
// one dialog.
inline constexpr int IDC_ENCODER_OPTIONS = 338;
inline constexpr int IDC_SCREEN_BIT_RATE = 354;
inline constexpr int IDC_SCREEN_OPTION355 = 355;
inline constexpr int IDC_SCREEN_RATES = 1585;
inline constexpr int IDC_SCREEN_CONFIGURE = 1586;
// Page 247.
inline constexpr int IDC_PROFILE_LIST = 338;
// The profile controls go 338, 340, 342, in steps of two, with unrelated meanings for the same
// numbers among the texts.
inline constexpr int IDC_PROFILE_BUTTON = 340;
inline constexpr int IDC_PROFILE_PATH = 342;
// Page 3082 uses IDC_EXTRA_AUDIO_ROW; page 3083 IDC_EXTRA_MPEG4_VARIANT.

// ----- Page 242: output size -----
inline constexpr int IDC_SIZE_SOURCE = 287;
// 287 and 288 also name the MPEG-4 and sound-only buttons of page 241. A lookup on the wrong page
// would find a different control rather than none, so the page in hand matters.
inline constexpr int IDC_SIZE_PRESET = 288;
inline constexpr int IDC_SIZE_PRESET_LIST = 289;
inline constexpr int IDC_SIZE_CUSTOM = 290;
inline constexpr int IDC_SIZE_WIDTH = 291;
inline constexpr int IDC_SIZE_HEIGHT = 292;
inline constexpr int IDC_SIZE_SOURCE_TEXT = 293;
inline constexpr int IDC_SIZE_OPTION294 = 294;
inline constexpr int IDC_SIZE_BACKGROUND = 295;
inline constexpr int IDC_SIZE_BY = 297;
inline constexpr int IDC_SIZE_KEEP_ASPECT = 298;
inline constexpr int IDC_SIZE_TEMPLATE = 1632;
inline constexpr int IDC_SIZE_TEMPLATE_LIST = 1803;
// Like the other numbered options, these two are matched to their texts SizeOption1223 and
// SizeOption1224 by name, not by value.
inline constexpr int IDC_SIZE_OPTION1223 = 1223;
inline constexpr int IDC_SIZE_OPTION1224 = 1224;

// ----- Page 1474: production options -----
inline constexpr int IDC_OPTIONS_PICTURE = 1481;
inline constexpr int IDC_OPTIONS_PICTURE_BROWSE = 1482;
inline constexpr int IDC_OPTIONS_PICTURE_PATH = 1483;
inline constexpr int IDC_OPTIONS_OWN_FOLDER = 1485;
// 1486 has three owners in this header: this control, the information button of the extended
// options dialog, and a listing box of the production information dialog.
inline constexpr int IDC_OPTIONS_EXTENDED = 1486;
inline constexpr int IDC_OPTIONS_LIST = 1487;
inline constexpr int IDC_OPTIONS_INFO = 1488;
inline constexpr int IDC_OPTIONS_DESCRIPTION = 1489;
inline constexpr int IDC_OPTIONS_PREVIEW = 1490;
// This is the companion-requested switch, whose label is the text TableOfContents. In the page
// flow it decides, together with the annotations, whether a player output passes the chapter page.
inline constexpr int IDC_OPTIONS_COMPANION = 1517;
inline constexpr int IDC_OPTIONS_CHAPTERS1521 = 1521;
inline constexpr int IDC_OPTIONS_CHAPTERS1522 = 1522;
inline constexpr int IDC_OPTIONS_EXTENDED_TEXT = 1943;

// ----- Page 244: output file -----
inline constexpr int IDC_FILE_FOLDER = 1264;
inline constexpr int IDC_FILE_NAME = 1265;
inline constexpr int IDC_FILE_BROWSE = 1266;
inline constexpr int IDC_FILE_STILL_IMAGE = 307;
inline constexpr int IDC_FILE_SHOW_REPORT = 308;
inline constexpr int IDC_FILE_RUN_ADD_IN = 309;
// Again 310, here on the output file page, where neither the extra outputs nor the colour choice
// may be placed.
inline constexpr int IDC_FILE_RUN_SECOND_ADD_IN = 310;
// The same id as the list of page 1474. Code shared by both pages can look up one number, but each
// page has its own control.
inline constexpr int IDC_FILE_LIST = 1487;
inline constexpr int IDC_FILE_SUB_FOLDER = 1936;
inline constexpr int IDC_FILE_ADD_IN_SETTINGS = 2351;

// ----- Compressor dialog (253) -----
inline constexpr int IDD_COMPRESSOR = 253;
// The ids of this dialog run from 266 to 275 and are not in the order of their labels: the two
// labels 274 and 275 come after the fields they belong to.
inline constexpr int IDC_CODEC_LIST = 266;
inline constexpr int IDC_CODEC_QUALITY_LABEL = 267;
inline constexpr int IDC_CODEC_QUALITY_TEXT = 268;
inline constexpr int IDC_CODEC_QUALITY = 269;
inline constexpr int IDC_CODEC_KEY_FRAMES = 270;
inline constexpr int IDC_CODEC_KEY_FRAME_EVERY = 271;
inline constexpr int IDC_CODEC_DATA_RATE = 272;
inline constexpr int IDC_CODEC_DATA_RATE_VALUE = 273;
inline constexpr int IDC_CODEC_KEY_FRAME_LABEL = 274;
inline constexpr int IDC_CODEC_DATA_RATE_LABEL = 275;

// ----- Audio format chooser -----
inline constexpr int IDC_AUDIO_RATE = 400;
inline constexpr int IDC_AUDIO_BITS = 401;
inline constexpr int IDC_AUDIO_CHANNELS = 402;

// ----- Rate slot dialog (391) -----
inline constexpr int IDC_RATE_SLOT = 388;
inline constexpr int IDC_RATE_VALUE = 389;
inline constexpr int IDC_RATE_DEFAULTS = 390;

// ----- Extended options dialog (1989) -----
inline constexpr int IDC_EXTENDED_NONE = 1911;
// The choices are not one row: four lie from 1911 to 1914, the fifth is 1855. A radio range from
// first to last would miss the fifth.
inline constexpr int IDC_EXTENDED_OWN_FOLDER = 1912;
inline constexpr int IDC_EXTENDED_TEXT_OPTION = 1913;
inline constexpr int IDC_EXTENDED_OPTION3 = 1914;
inline constexpr int IDC_EXTENDED_OPTION6 = 1855;
// Also the number of IDC_PLAYER_VIDEO_SIZE in PlayerPageIds.h; the player page and this dialog are
// separate windows.
inline constexpr int IDC_EXTENDED_SUB_OPTION = 1856;
inline constexpr int IDC_EXTENDED_TEXT = 1941;
inline constexpr int IDC_EXTENDED_INFO = 1486;

// ----- Production information dialog (1473) -----
inline constexpr int IDC_INFO_TEXT1 = 1474;
inline constexpr int IDC_INFO_TEXT2 = 1475;
inline constexpr int IDC_INFO_TEXT3 = 1476;
// The text numbers do not follow the ids. Counting on from 1474 for text 4 would give 1477, but
// that control is 1505, so each id has to be named.
inline constexpr int IDC_INFO_TEXT6 = 1478;
// The three listings do run on, from 1484 to 1486, and can be reached as 1484 + n.
inline constexpr int IDC_INFO_LISTING0 = 1484;
inline constexpr int IDC_INFO_LISTING1 = 1485;
inline constexpr int IDC_INFO_LISTING2 = 1486;
inline constexpr int IDC_INFO_TEXT4 = 1505;
inline constexpr int IDC_INFO_TEXT5 = 1508;
inline constexpr int IDC_INFO_DURATION = 1509;
// DurationText gives hours, minutes and seconds for mode 1 and the program's time text for any
// other mode.
inline constexpr int IDC_INFO_DURATION_MODE = 3038;

// ----- Description options dialog (106) -----
inline constexpr int IDC_DESCRIPTION_LIST = 1462;
inline constexpr int IDC_DESCRIPTION_OPTION1463 = 1463;
inline constexpr int IDC_DESCRIPTION_OPTION1464 = 1464;

// ----- Help contexts -----
namespace WizardHelp {
// The same topic number as PresetHelp::FirstPage, so changing the one here leaves the preset
// wizard's page on the old topic.
inline constexpr int OutputType = 9869548;
inline constexpr int OutputTypeButton = 9869568;
inline constexpr int AviOptions = 9869718;
inline constexpr int EncoderRates = 9869748;
inline constexpr int EncoderProfile = 9869698;
inline constexpr int FrameExport = 9869768;
inline constexpr int ScreenCodec = 9869758;
inline constexpr int Movie = 9869708;
inline constexpr int Mpeg4 = 9869728;
inline constexpr int AudioOnly = 9869738;
inline constexpr int PlayerMpeg4Companion = 9869208;
inline constexpr int OutputSize = 9869778;
inline constexpr int Options = 9869788;
// The player page has its help number outside this list, as kPlayerPageHelp in PlayerPageIds.h.
inline constexpr int OutputFile = 9869878;
inline constexpr int ExtendedOptions = 10000490;
inline constexpr int ProductionInfo = 9869798;
inline constexpr int DescriptionOptions = 9869818;
inline constexpr int AudioFormat = 10001110;
} // namespace WizardHelp

// ----- Texts -----
namespace WizardText {
// Sheet.
inline constexpr int Caption = 28200;
// Text ids come from two areas, the numbers from 28200 up and scattered other ones. The value does
// not tell which page a text belongs to; the section comments do.
inline constexpr int HistoryButton = 567;
inline constexpr int HistoryDialogItem = 28201;
inline constexpr int HistoryLatestItem = 28202;
inline constexpr int HistoryTakenOver = 3052;
inline constexpr int HistoryTakenOverCustom = 3053;
inline constexpr int OmittedSeparator = 923;
inline constexpr int OmittedObjects = 213;
inline constexpr int OmittedAnnotations = 924;
// The captions of the sheet's buttons, which are texts and not to be mixed up with the button ids
// IDC_WIZARD_BACK and its neighbours.
inline constexpr int Back = 28203;
inline constexpr int Next = 28204;
inline constexpr int Finish = 28205;
inline constexpr int Cancel = 28206;
inline constexpr int Help = 28207;
// Headers: title, subtitle.
inline constexpr int OutputTypeTitle = 600, OutputTypeSubtitle = 601;
// Most subtitles are one above their title, but not all: the GIF pair is reversed, 607 and 606,
// and sound-only has 1375 and 1391. Pass both ids along instead of adding one.
inline constexpr int AviTitle = 602, AviSubtitle = 603;
inline constexpr int EncoderRatesTitle = 608, EncoderRatesSubtitle = 609;
inline constexpr int ProfileTitle = 614, ProfileSubtitle = 615;
inline constexpr int GifTitle = 607, GifSubtitle = 606;
inline constexpr int ScreenCodecTitle = 610, ScreenCodecSubtitle = 611;
inline constexpr int MovieTitle = 612, MovieSubtitle = 613;
inline constexpr int Mpeg4Title = 1392, Mpeg4Subtitle = 1393;
inline constexpr int AudioOnlyTitle = 1375, AudioOnlySubtitle = 1391;
inline constexpr int CompanionTitle = 3177, CompanionSubtitle = 3178;
inline constexpr int SizeTitle = 620, SizeSubtitle = 621;
inline constexpr int FileTitle = 622, FileSubtitle = 623;
inline constexpr int OptionsTitle = 101, OptionsSubtitle = 102;
// Page 241.
inline constexpr int EncoderMissing = 397;
inline constexpr int ScreenCodecMissing = 777;
inline constexpr int OmittedQuestion = 158;
inline constexpr int ExtraAudioRefused = 1372;
inline constexpr int ExtraMpeg4Refused = 1265;
inline constexpr int ExtraFileEmpty = 1258;
inline constexpr int ExtraFileUnusable = 1257;
inline constexpr int ExtraFileFolder = 1395;
// The labels follow the order of the type buttons. Button 283 is 3 above the first, and 28210 + 3
// is its label, 28213. The sum fails for the MPEG-4 player, whose button is 3180 and whose label
// is 28219.
inline constexpr int TypeAvi = 28210;
inline constexpr int TypePlayer = 28211;
inline constexpr int TypeGif = 28212;
inline constexpr int TypeScreenCodec = 28213;
inline constexpr int TypeEncoder = 28214;
inline constexpr int TypeMovie = 28215;
inline constexpr int TypeProfile = 28216;
inline constexpr int TypeMpeg4 = 28217;
inline constexpr int TypeAudioOnly = 28218;
inline constexpr int TypePlayerMpeg4 = 28219;
inline constexpr int ExtraAudioCheck = 28220;
inline constexpr int ExtraMpeg4Check = 28221;
inline constexpr int ExtraFileCheck = 28222;
inline constexpr int ExtraOutputsGroup = 28223;
// Keep these four consecutive and in order if they are to be reached by adding the variant to the
// first.
inline constexpr int Mpeg4Variant0 = 3168;
inline constexpr int Mpeg4Variant1 = 3169;
inline constexpr int Mpeg4Variant2 = 3170;
inline constexpr int Mpeg4Variant3 = 3171;
// Per-format pages.
inline constexpr int UseSliders = 28230;
inline constexpr int UseCustom = 28231;
inline constexpr int ColoursLabel = 28232;
inline constexpr int FrameRateLabel = 28233;
inline constexpr int ColourDefault = 28234;
inline constexpr int CompressorButton = 28235;
inline constexpr int IncludeAudio = 28236;
inline constexpr int AudioFormatButton = 28237;
inline constexpr int Interleave = 28238;
inline constexpr int UnitFrames = 28239;
inline constexpr int UnitMilliseconds = 28240;
inline constexpr int NoPreset = 341;
// 340 is the profile button's id as well. String numbers and control ids are looked up in
// different places, so this does no harm.
inline constexpr int InterleaveZero = 340;
inline constexpr int AudioChooserTitle = 342;
inline constexpr int AudioNotConvertible = 343;
inline constexpr int AudioNotConvertible2 = 344;
inline constexpr int AudioChooserFailed = 345;
inline constexpr int Uncompressed = 337;
inline constexpr int QualityLabel = 28241;
inline constexpr int KeyFramesLabel = 28242;
inline constexpr int DataRateLabel = 28243;
inline constexpr int FramesUnit = 28244;
inline constexpr int KbitUnit = 28245;
inline constexpr int CompressorCaption = 28246;
inline constexpr int CompressorLabel = 28247;
inline constexpr int SampleRateLabel = 28248;
inline constexpr int SampleBitsLabel = 28249;
inline constexpr int ChannelsLabel = 28250;
inline constexpr int Mono = 28251;
inline constexpr int Stereo = 28252;
// These labels are not parallel to the GIF controls, since the interval field 346 has none.
// Counting from 344 to the loop button 347 would give 28256, which is the text for playing once.
inline constexpr int GifKeyAuto = 28253;
inline constexpr int GifKeyEvery = 28254;
inline constexpr int GifLoop = 28255;
inline constexpr int GifOnce = 28256;
inline constexpr int GifOption349 = 28257;
inline constexpr int GifOption350 = 28258;
inline constexpr int MovieSettingsButton = 28259;
inline constexpr int MovieSettingsFailed = 423;
inline constexpr int Mpeg4VariantLabel = 28260;
inline constexpr int AudioRowLabel = 28261;
inline constexpr int NoAudioNoVideo = 366;
inline constexpr int NoSlot = 367;
// 433 and 434 are also the templates of the preset manager and of the preset wizard's first page;
// here they are texts.
inline constexpr int BitRateTooLow = 433;
inline constexpr int BitRateTooHigh = 434;
inline constexpr int SlotsSeveral = 28262;
inline constexpr int SlotsOne = 28263;
inline constexpr int EncoderAudioLabel = 28264;
inline constexpr int EncoderVideoLabel = 28265;
inline constexpr int DefaultsButton = 28266;
inline constexpr int EncoderOptionsButton = 28267;
inline constexpr int ScreenBitRateLabel = 28268;
inline constexpr int ScreenOption355Label = 28269;
inline constexpr int SlotRatesButton = 28270;
inline constexpr int ConfigureButton = 28271;
inline constexpr int RateSlotCaption = 28272;
inline constexpr int RateSlotLabel = 28273;
inline constexpr int RateValueLabel = 28274;
inline constexpr int SlotsLabel = 28275;
inline constexpr int ProfileLabel = 28276;
inline constexpr int ProfileRemove = 28277;
inline constexpr int ProfileSystemPrefix = 381;
inline constexpr int ProfileProgramPrefix = 382;
inline constexpr int ProfileUnreadable = 764;
inline constexpr int ProfileNoComponent = 806;
inline constexpr int ProfileProgramFolder = 807;
inline constexpr int ProfileGoalOnly = 34041;
inline constexpr int ProfileRemoveQuestion = 28278;
inline constexpr int FrameRateUnreadable = 348;
// The per-format texts that start at 28230 run into the output size texts at 28280. These further
// ones lie at 28380 to 28382 and 28391 to 28399, so look there too before giving out a number.
inline constexpr int SummaryGroup = 28391;
inline constexpr int ProjectRate = 28392;
inline constexpr int SlotRate = 28393;
inline constexpr int RateSlotName = 28394;
// The three colour texts go down from 16 to 9 as their ids go up, while the colour depths below go
// up with theirs.
inline constexpr int ScreenColours16 = 28395;
inline constexpr int ScreenColours12 = 28396;
inline constexpr int ScreenColours9 = 28397;
inline constexpr int EncoderTwoPass = 28398;
inline constexpr int EncoderOption336 = 28399;
inline constexpr int ColourDepth8 = 28380;
inline constexpr int ColourDepth16 = 28381;
inline constexpr int ColourDepth24 = 28382;
// Page 242.
inline constexpr int SizeNoWidth = 338;
inline constexpr int SizeNoHeight = 339;
inline constexpr int SizeSource = 28280;
inline constexpr int SizePreset = 28281;
inline constexpr int SizeCustom = 28282;
inline constexpr int SizeTemplate = 28283;
inline constexpr int SizeKeepAspect = 28284;
inline constexpr int SizeBackground = 28285;
inline constexpr int SizeOption294 = 28286;
inline constexpr int SizeOption1223 = 28287;
inline constexpr int SizeOption1224 = 28288;
inline constexpr int SizeTemplateRow0 = 28289;
inline constexpr int SizeWidth = 28290;
inline constexpr int SizeHeight = 28291;
inline constexpr int SizeSourceIs = 28292;
inline constexpr int SizeClamped = 28293;
// Page 1474.
inline constexpr int OptionsPicture = 28300;
inline constexpr int OptionsPictureBrowse = 28301;
inline constexpr int OptionsOwnFolder = 28302;
inline constexpr int OptionsExtended = 28303;
inline constexpr int OptionsList = 28304;
inline constexpr int OptionsInfo = 28305;
inline constexpr int OptionsDescription = 28306;
// The table of contents of the chapters (the companion-requested switch); the chapter
// page's own box makes a video per chapter.
inline constexpr int TableOfContents = 28307;
// Named after the controls 1521 and 1522 of the options page; only the names connect them, as the
// values have no common offset.
inline constexpr int OptionsChapters1521 = 28308;
inline constexpr int OptionsChapters1522 = 28309;
inline constexpr int OptionsPictureUnreadable = 26124;
inline constexpr int OptionsChoiceReset = 1151;
inline constexpr int OptionsPictureFilter = 28310;
inline constexpr int OptionsListGroup = 28311;
inline constexpr int OptionsPictureGroup = 28312;
// Page 244.
inline constexpr int FileName = 28320;
inline constexpr int FileFolder = 28321;
inline constexpr int FileBrowse = 28322;
inline constexpr int FileSubFolder = 28323;
inline constexpr int FileStillImage = 28324;
inline constexpr int FileShowReport = 28325;
inline constexpr int FileRunAddIn = 28326;
inline constexpr int FileRunSecondAddIn = 28327;
inline constexpr int FileListLabel = 28328;
// The refusals of the name and of the folder have scattered numbers, so each failed check must
// name its text.
inline constexpr int FileNoName = 243;
inline constexpr int FileNameInvalid = 418;
inline constexpr int FileNameDot = 744;
inline constexpr int FileNameSeparator = 219;
inline constexpr int FileNameDots = 1271;
inline constexpr int FileNoFolder = 3110;
inline constexpr int FileFolderUnusable = 3111;
inline constexpr int FileFolderNetwork = 3112;
inline constexpr int FileFolderNotMade = 482;
inline constexpr int FileFolderTooLong = 220;
inline constexpr int FileOwnMedia = 282;
inline constexpr int FileUntitled = 215;
inline constexpr int AddInNone = 1145;
inline constexpr int AddInMissing = 1584;
inline constexpr int AddInNotReady = 61262;
inline constexpr int AddInRunQuestion = 1359;
inline constexpr int SecondAddInRunQuestion = 169;
inline constexpr int ProductionFailed = 28329;
// Extended options dialog (1989).
inline constexpr int ExtendedCaption = 28330;
inline constexpr int ExtendedNone = 28331;
inline constexpr int ExtendedOwnFolder = 28332;
inline constexpr int ExtendedTextOption = 28333;
inline constexpr int ExtendedOption3 = 28334;
inline constexpr int ExtendedOption6 = 28335;
inline constexpr int ExtendedSubOption = 28336;
inline constexpr int ExtendedInfoButton = 28337;
inline constexpr int ExtendedTextEmpty = 784;
// The summary's texts are picked one by one. Its listings are 1103, 1106 and 1107, so unlike the
// listing controls they cannot be reached by adding an index to the first.
inline constexpr int ExtendedSummaryHead = 1143;
inline constexpr int ExtendedSummaryText = 1085;
inline constexpr int ExtendedSummaryTextIs = 1119;
// On and Off are separate texts, here and for option 6, so a switch shows a line in either state.
inline constexpr int ExtendedSummarySubOn = 1086;
inline constexpr int ExtendedSummarySubOff = 1087;
inline constexpr int ExtendedSummaryOwnFolder = 1111;
inline constexpr int ExtendedSummaryListing0 = 1103;
inline constexpr int ExtendedSummaryListing1 = 1106;
inline constexpr int ExtendedSummaryListing2 = 1107;
inline constexpr int ExtendedSummaryOption3 = 1405;
inline constexpr int ExtendedSummaryNone = 1108;
inline constexpr int ExtendedSummaryOption6On = 1109;
inline constexpr int ExtendedSummaryOption6Off = 1110;
// Production information dialog (1473).
inline constexpr int InfoCaption = 28340;
// These six texts are consecutive, although the controls for them are not; an index works for the
// text and fails for the control.
inline constexpr int InfoText1 = 28341;
inline constexpr int InfoText2 = 28342;
inline constexpr int InfoText3 = 28343;
inline constexpr int InfoText4 = 28344;
inline constexpr int InfoText5 = 28345;
inline constexpr int InfoText6 = 28346;
inline constexpr int InfoDuration = 28347;
inline constexpr int InfoListing0 = 28348;
inline constexpr int InfoListing1 = 28349;
inline constexpr int InfoListing2 = 28350;
// The digit in the name is the mode, so mode 1 is the one for which DurationText writes H:MM:SS.
inline constexpr int InfoDurationMode0 = 28351;
inline constexpr int InfoDurationMode1 = 28352;
inline constexpr int InfoDurationModeLabel = 28353;
// Description options dialog (106).
inline constexpr int DescriptionCaption = 28360;
inline constexpr int DescriptionOption1463 = 28361;
inline constexpr int DescriptionOption1464 = 28362;
inline constexpr int DescriptionListLabel = 28363;
// The rows are numbered from 0, in step with their ids 28364 to 28366.
inline constexpr int DescriptionRow0 = 28364;
inline constexpr int DescriptionRow1 = 28365;
inline constexpr int DescriptionRow2 = 28366;
// Output-type feature check.
inline constexpr int FeatureNameAvi = 1599;
// The three names are 1599, 1600 and 1598, so sorting by id would put GIF before AVI.
inline constexpr int FeatureNameEncoder = 1600;
inline constexpr int FeatureNameGif = 1598;
inline constexpr int FeatureOfferPlayer = 1595;
inline constexpr int FeatureOfferPlayerWithList = 3195;
inline constexpr int FeatureOnePerItem = 34045;
// Player, profile and movie each have a None and a Header text, and a text for what is carried. In
// each group the ids go profile, movie, player: 34036, 34037 and 34038 for None, and 34042, 34043
// and 34044 for the headers.
inline constexpr int FeaturePlayerNone = 34038;
inline constexpr int FeaturePlayerHeader = 34044;
inline constexpr int FeatureAnnotatedHeader = 34050;
// The footers come in two forms, one of them with Beside in its name, for the annotated text and
// again for the general one below.
inline constexpr int FeatureAnnotatedFooterBeside = 1638;
inline constexpr int FeatureAnnotatedFooter = 34051;
inline constexpr int FeatureProfileNone = 34036;
inline constexpr int FeatureProfileHeader = 34042;
inline constexpr int FeatureCarried = 34035;
inline constexpr int FeatureCarriedProfile = 34033;
inline constexpr int FeatureMovieNone = 34037;
inline constexpr int FeatureMovieHeader = 34043;
inline constexpr int FeatureCarriedMovie = 34034;
inline constexpr int FeatureFooterBeside = 1634;
inline constexpr int FeatureFooter = 1632;
inline constexpr int FeatureCompanion = 1639;
inline constexpr int FeaturePageBeside = 1156;
inline constexpr int FeatureSecondPage = 1631;
inline constexpr int FeatureList = 34049;
// The own folder, the text option, option 3 and the list have ids 34046 to 34049, with the list
// last by number but named first here.
inline constexpr int FeatureOwnFolder = 34046;
inline constexpr int FeatureTextOption = 34047;
inline constexpr int FeatureOption3 = 34048;
} // namespace WizardText

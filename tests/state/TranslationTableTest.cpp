// The compiled-in rows against the key list and the texts the game must show word for word.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "state/Translation.h"

namespace {

// Every fixed key, in table order.
const std::vector<std::string_view> kFixedKeys = {
    "아들!! 아들!!\n어디있어!", "왜요 엄마!\n방에서 겜하는중!!", "허구헌날 게임만하네!\n운동이라도 좀 해!!",
    "에이참!\n내가 또 뭐든지\n하면 잘한다니까?", "안해서 그렇지?", "그놈의 입방정..\n니가 도대체 뭘잘하니?",
    "보여줘? 엄마?\n내가 진짜 하면,\n엄청난 놈이란걸?", "그래\n한번 해봐라 제발~\n운동이라도 좀 해~",
    "마당에\n자전거 사놨으니까,\n제발 뭐라도 좀 해라..", "엄마!\n그럼 내가 자전거\n대마왕이 되서\n돌아올게!!!",
    "풉~~ 니가??\n한 10분타다 들어올꺼\n같은데?", "나 대마왕될때까지\n안들어올거야!!\n기다리지마!", "속도전", "파워전", "대회", "PvP",
    "내정보", "강화", "파츠", "아이템", "뽑기", "광고", "출석", "업적", "설정", "스피드", "체력", "회복력", "체력소모",
    "스프린트 확률", "스프린트 지속시간", "경험치획득량", "골드획득량", "초", "현재 체크포인트", "체크포인트", "완주보상",
    "'루비'로 강화하면, 3레벨씩 올라갑니다", "거리", "발스피드", "증가", "시청후추첨(90%)", "확인", "게임종료", "사용한 쿠폰입니다",
    "쿠폰추첨 이벤트가 종료되었습니다", "하루에 한번 추첨가능합니다", "로딩중입니다", "쿠폰 당첨", "꽝입니다", "꽝", "그만 달리시겠습니까?",
    "그만달림", "더달림", "도전", "덕봉식당", "스프린트 모드가 끝나면, 도전하세요", "전차가 완전히 멈춘후에, 도전하세요",
    "택배를 수령한후에, 도전하세요", "파워도전", "돌맹이(1kg)", "가방(3kg)", "택배(5kg)", "정수기(10kg)", "모래주머니(20kg)",
    "타이어(50kg)", "드럼통(150kg)", "세탁기(300kg)", "냉장고(500kg)", "소형차(1톤)", "버스(10톤)", "컨테이너(30톤)",
    "바위(100톤)", "탱크(250톤)", "모아이석상(500톤)", "UFO(1,00O톤)", "고래(5,000톤)", "집(1만톤)", "배(2만5천톤)",
    "잠수함(5십만톤)", "피라미드(5백만톤)", "금속구체(1천만톤)", "행성(??톤)", "전차왕 대회", "조건을 충족시켜야 입장가능합니다",
    "조건: 타이어 성공(파워전)", "조건: 컨테이너 성공 (파워전)\n인간계 초보전 1등 (대회)",
    "조건: UFO 성공 (파워전)\n인간계 고수전 1등 (대회)", "조건: 잠수함 성공 (파워전)\n거인계 고수전 1등 (대회)",
    "조건: 행성 성공 (파워전)\n외계고수전 1등 (대회)", "조건: 로켓전 1등 (대회)\n속도전 올클리어", "등", "인간계 초보전", "인간계 고수전",
    "거인계 고수전", "외계 고수전", "첨단과학계 로켓전", "영계 빛의영혼전", "스피드 Lv.200 이상 필요", "입 장", "인터넷 연결을 확인하세요",
    "비슷한 유저검색중..", "상대방 캐릭터 정보 가져오는중..", "PVP대전", "승리시 루비획득",
    "pvp대결은 실시간으로 유저와 대결하는 방식이 아닌, 다른유저의 캐릭터와 대결하는 방식입니다", "포기", "초 ", "실    패..", "꼴    등..",
    "성    공!", "승    리!", "준비", "출발!", "골드피버!", "스프린트!", "경험치:", "골드:", "등!", "루비:", "개",
    "보상받기", "3배받기", "4배받기", "루비", "개 획득", "루비 ", "자동", "폭주완료", "스피드 X", "배", "강화시 ", "배씩 증가",
    " 스피드 X", "차례대로 발송하세요", "파츠장착!", "택배발송", "강화하기", "경험치 Lv.", "이상 잠금해제", "강화확률", "강제해제",
    "스피드 Lv.400 이상 필요", "스피드 Lv.300 이상 필요", "스피드 Lv.100 이상 필요", "강화성공", "강화실패", "강화\n(60%)",
    "추가\n(60%)", "부스터는 더이상 추가할수 없습니다", "이온부스터 추가성공", "추가실패", "아이템 뽑기", "무료 뽑기", "1회 뽑기",
    "11회 뽑기", "랜덤루비", "루비 20~70개 랜덤획득", "자동달리기", "5분간 자동달리기", "능력치 2배", "5분간 체력,회복력 2배",
    "골드,경험치 2배", "5분간 골드,경험치 획득량 2배", "광고보기", "자동달리기 시작", "체력,회복력 X2", "골드,경험치 획득량 X2",
    "이미 자동달리기 버튼이 있습니다", "1일", "2일", "3일", "4일", "5일", "6일", "7일", "8일", "9일", "10일", "11일",
    "12일", "13일", "14일", "15일", "출석보상", "하루가 지난후에 수령가능합니다", "업적보상", "경험치 레벨", "속도전 ", "파워전 ",
    "파츠강화횟수", "뽑기횟수", "광고보기 횟수", "PVP 승리횟수", "회", "목표: ", "이미 발송된 택배가 있습니다",
    "아이템은 뽑기에서 얻을수 있습니다", "남아있는 시간을 기다리세요", "스피드 Lv.100 달성하세요", "-체력안배에 주의하세요-",
    "튜토리얼 보상 루비 20개 획득", "파츠강화랭킹", "골드가 부족합니다", "루비가 부족합니다", "업그레이드 한계", "배경음악", "효과음", "언어",
    "쿠폰추첨", "쿠폰입력", "친구가 왔습니다!", "친구", "고등학교 동창", "주인공을 도와주러온 고등학교 동창들", "골드 획득량", "경험치 획득량",
    "차례대로 데리고 오세요", "-호출조건: 스피드 Lv.500 이상-", "조건을 충족시켜야 친구를 만날수 있습니다",
};

struct GivenRow {
  std::string_view kor, eng, jap;
};

// Rows whose English and Japanese are fixed letter for letter, typos included.
const GivenRow kGivenRows[] = {
    {"대회", "<size=20>Competition</size>", "大会"},
    {"내정보", "My\nInfo", "私の情報"},
    {"강화", "<size=19>Upgrade</size>", "<size=19>アップグレード</size>"},
    {"뽑기", "Random\nBox", "くじ引き"},
    {"업적", "<size=25>Archieve</size>", "実績"},
    {"설정", "<size=25>Setting</size>", "設定"},
    {"스피드", "Speed", "スピード"},
    {"체력", "HP", "HP"},
    {"초", " seconds", " 秒"},
    {"초 ", " sec", " sec"},
    {"현재 체크포인트", "CheckPoint", "チェックポイント"},
    {"체크포인트", "CheckPoint", "チェックポイント"},
    {"'루비'로 강화하면, 3레벨씩 올라갑니다",
     "When Upgrade with 'Ruby', it goes up by 3 levels.",
     "'ルビー'に強化すると、レベル3ずつ上がります。"},
    {"거리", "Step", "步幅"},
    {"발스피드", "Foot Speed", "脚 スピード"},
    {"증가", "", ""},
    {"등", "", ""},
    {"등!", "", "位!"},
    {"개", "", ""},
    {"배", "", ""},
    {"배씩 증가", "", ""},
    {"회", "", ""},
    {"개 획득", " Get!", " Get!"},
    {"루비 ", "Ruby ", "ルビー "},
    {"강화시 ", "+", "+"},
    {" 스피드 X", " Speed X", " スピード X"},
    {"경험치 Lv.", "Unlocked after reaching Exp Lv.", "Exp Lv."},
    {"이상 잠금해제", "", " 以上になるとロック解除"},
    {"돌맹이(1kg)", "Stone(1kg)", "石ころ(1kg)"},
    {"배(2만5천톤)", "Sheep(2 kt)", "漁船(2 kt)"},
    {"행성(??톤)", "Planet(?\?)", "行星(?\?)"},
    {"입 장", "Enter", "立場"},
    {"보상받기", "Get", "受ける"},
    {"폭주완료", "SuperMode", "暴走完了"},
    {"강화\n(60%)", "<size=23>Upgrade\n(60%)</size>", "<size=23>アップグレード\n(60%)</size>"},
    {"추가\n(60%)", "<size=23>Add\n(60%)</size>", "<size=23>追加\n(60%)</size>"},
    {"광고보기", "Watch Ads", "広告を見る"},
    {"광고보기 횟수", "Watch Ads", "広告を見る 回数"},
    {"골드가 부족합니다", "Not enough gold", "お金が足りません。"},
    {"루비가 부족합니다", "Not enough rubies", "ルビーが足りません。"},
    {"업그레이드 한계", "Upgrade limit", "アップグレードの限界です。"},
    {"아들!! 아들!!\n어디있어!", "sun!\nwhere are you?", "息子！\nどこにいる！"},
    {"왜요 엄마!\n방에서 겜하는중!!", "playing games\nin the room", "なぜママ？\n部屋で遊ん\nでいます！"},
};

// Bare particles and units that English and Japanese leave out.
const std::set<std::string_view> kEmptyInEnglish = {"증가", "등", "등!", "개", "배", "배씩 증가",
                                                    "회", "이상 잠금해제", "번"};
// Shorter than the English set because Japanese does have words for some of these: "등!" becomes
// "位!", and "이상 잠금해제" has a text as well.
const std::set<std::string_view> kEmptyInJapanese = {"증가", "등", "개", "배", "배씩 증가",
                                                     "회"};

// Searches the UTF-8 bytes without decoding them. Going byte by byte is enough, because
// continuation bytes lie in 80..BF and cannot be taken for the lead bytes tested here. Writing the
// bound as i + 1 < size keeps an empty text from wrapping around.
bool hasHangul(std::string_view text) {
  // Hangul syllables U+AC00..U+D7A3 (EA B0 .. ED 9E) and jamo U+3130..U+318F (E3 84 .. E3 86).
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    // Plain char may be signed, and then a byte such as 0xEA would be negative and match none of
    // the comparisons.
    const auto b0 = static_cast<unsigned char>(text[i]);
    const auto b1 = static_cast<unsigned char>(text[i + 1]);
    // The block begins partway through lead byte EA and ends partway through ED, so those two also
    // need the second byte checked; EB and EC lie wholly inside. "가" is EA B0 80 and the last
    // syllable, U+D7A3, is ED 9E A3.
    if ((b0 == 0xEA && b1 >= 0xB0) || b0 == 0xEB || b0 == 0xEC || (b0 == 0xED && b1 <= 0x9E)) return true;
    // Japanese kana share the lead byte E3 but have 81 to 83 as their second byte, so they are not
    // taken for Korean.
    if (b0 == 0xE3 && b1 >= 0x84 && b1 <= 0x86) return true;
  }
  return false;
}

// Counts the places where part begins, moving on one byte after each find. The tags searched for
// below cannot overlap themselves, so each one counts once.
int count(std::string_view text, std::string_view part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(TranslationTable, FixedKeysComeFirstInTableOrder) {
  const auto rows = zb::translationRows();
  // This has to be an ASSERT: with fewer rows than keys, the loop would index past the end. More
  // rows are fine, and those after the fixed keys are not compared here.
  ASSERT_GE(rows.size(), kFixedKeys.size());
  for (std::size_t i = 0; i < kFixedKeys.size(); ++i) {
    EXPECT_EQ(rows[i].kor, kFixedKeys[i]) << "row " << i;
  }
}

TEST(TranslationTable, KeysAreUnique) {
  std::set<std::string_view> seen;
  for (const auto& row : zb::translationRows()) {
    // insert reports false in its second member when the key is already in the set, so the failure
    // names the later of the two rows.
    EXPECT_TRUE(seen.insert(row.kor).second) << "duplicate key " << row.kor;
  }
}

TEST(TranslationTable, GivenRowsAreExact) {
  for (const GivenRow& given : kGivenRows) {
    // Both languages are compared under one trace, so a mismatch in either is reported with its
    // Korean key.
    SCOPED_TRACE(std::string(given.kor));
    EXPECT_EQ(zb::translate(given.kor, "eng", 99, 2), given.eng);
    EXPECT_EQ(zb::translate(given.kor, "jap", 99, 2), given.jap);
  }
}

TEST(TranslationTable, EveryRowIsTranslatedOrIntentionallyEmpty) {
  for (const auto& row : zb::translationRows()) {
    SCOPED_TRACE(row.kor);
    // Comparing two truths catches both mistakes: a text left blank by accident, and a text filled
    // in for a key listed as empty. A key listed in the set but absent from the table is not
    // noticed, since the loop goes over the rows.
    EXPECT_EQ(std::string_view(row.eng).empty(), kEmptyInEnglish.count(row.kor) == 1);
    EXPECT_EQ(std::string_view(row.jap).empty(), kEmptyInJapanese.count(row.kor) == 1);
    // Catches Korean left standing in a translated column, for instance a row copied but not yet
    // translated. Empty texts pass.
    EXPECT_FALSE(hasHangul(row.eng)) << row.eng;
    EXPECT_FALSE(hasHangul(row.jap)) << row.jap;
  }
}

TEST(TranslationTable, SizeTagsAreClosed) {
  for (const auto& row : zb::translationRows()) {
    for (std::string_view text : {std::string_view(row.eng), std::string_view(row.jap)}) {
      // Compares the number of opening and closing tags, so "<size=20>Competition</size>" has one
      // of each and a text without tags has none of either. The size itself is not looked at.
      EXPECT_EQ(count(text, "<size="), count(text, "</size>")) << row.kor << " -> " << text;
    }
  }
}

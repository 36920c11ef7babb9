#include <gtest/gtest.h>

#include <QMultiHash>
#include <QRegularExpression>

#include "unit/shipped_data.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Each area code is the code as dialled nationally: area_numbers.tsv holds, for every
// one, a number that both phone metadata versions take as a valid fixed-line number of
// that code; the number matches both versions' fixed-line patterns
// (fixed_line_patterns.tsv) and lengths. The metadata's area-code grouping is the code
// itself, except in the plans of area_code_plans.tsv, whose codes it does not give
// (India's 5+5 grouping of numbers that can also be mobiles, Russia's 3+7 for every
// number): there the code's length is one of the plan's.
TEST(ShippedRulesTest, EveryAreaCodeIsAValidDialledCode) {
  struct Plan {
    QRegularExpression pattern;
    QStringList lengths;
  };
  QMultiHash<QString, Plan> plans;
  for (const auto& row : ReadTable(u"fixed_line_patterns.tsv"_s)) {
    plans.insert(row[u"region"_s], {QRegularExpression(u"^(?:"_s + row[u"pattern"_s] + u")$"_s),
                                    row[u"lengths"_s].split(u',')});
  }
  QHash<QString, std::pair<int, int>> codeLengths;
  for (const auto& row : ReadTable(u"area_code_plans.tsv"_s)) {
    EXPECT_FALSE(row[u"why"_s].isEmpty()) << row[u"region"_s].toStdString();
    codeLengths.insert(row[u"region"_s], {row[u"shortest"_s].toInt(), row[u"longest"_s].toInt()});
  }
  ASSERT_TRUE(codeLengths.contains(u"IN"_s));
  QHash<QString, QHash<QString, QString>> numbers;
  for (const auto& row : ReadTable(u"area_numbers.tsv"_s)) {
    numbers.insert(row[u"city"_s], row);
    const QString number = row[u"number"_s];
    const QList<Plan> both = plans.values(row[u"region"_s]);
    EXPECT_EQ(both.size(), 2) << row[u"region"_s].toStdString();
    for (const Plan& plan : both) {
      EXPECT_TRUE(plan.pattern.isValid());
      EXPECT_TRUE(plan.pattern.match(number).hasMatch())
          << row[u"city"_s].toStdString() << " " << number.toStdString();
      EXPECT_TRUE(plan.lengths.contains(QString::number(number.size()))) << number.toStdString();
    }
  }
  int withCode = 0;
  for (const SeedCity& c : Cities()) {
    const std::string what = (c.name + u" "_s + c.area).toStdString();
    if (c.area.isEmpty()) {
      EXPECT_FALSE(numbers.contains(c.name)) << what;
      continue;
    }
    ++withCode;
    ASSERT_TRUE(numbers.contains(c.name)) << what << " has no verified number";
    const auto& row = numbers[c.name];
    EXPECT_EQ(row[u"area_code"_s], c.area) << what;
    EXPECT_TRUE(row[u"number"_s].startsWith(c.area)) << what;
    const int size = int(c.area.size());
    const auto plan = codeLengths.constFind(row[u"region"_s]);
    const bool planLength =
        plan != codeLengths.cend() && size >= plan->first && size <= plan->second;
    const int oldLength = row[u"old_length"_s].toInt();
    const int newLength = row[u"new_length"_s].toInt();
    EXPECT_TRUE(oldLength == size || (planLength && oldLength > 0)) << what;
    EXPECT_TRUE(newLength == 0 || newLength == size || planLength) << what;
  }
  EXPECT_GE(withCode, 1300);
}

// Codes reviewed against the national numbering plans: what Quick Dial dials after the
// trunk prefix for the city. Among them places that share their name with a place in
// another region (whose code a name-only match took) and codes of variable-length
// plans (which a sample number's grouping made too long, or a zone code too short).
struct DialledCase {
  const char* what;
  const char* city;  // UTF-8, as shipped
  const char* code;
  const char* source;
};

class DialledCodeTest : public testing::TestWithParam<DialledCase> {};

TEST_P(DialledCodeTest, IsTheCodeOfTheNumberingPlan) {
  const DialledCase& c = GetParam();
  const QString city = QString::fromUtf8(c.city);
  ASSERT_TRUE(Cities().contains(city)) << c.city << " is not shipped";
  EXPECT_EQ(Cities().value(city).area.toStdString(), c.code) << c.city << ", by " << c.source;
}

constexpr const char* kIndia = "India's SDCA codes (Department of Telecommunications)";
constexpr const char* kMexico = "Mexico's numbering plan (IFT), 10-digit numbers";
constexpr const char* kChina = "China's area codes (MIIT)";
constexpr const char* kPakistan = "Pakistan's numbering plan (PTA)";
constexpr const char* kBrazil = "Brazil's DDD codes (Anatel)";
constexpr const char* kRussia = "Russia's city codes (Rossvyaz)";
constexpr const char* kTurkey = "Turkey's area codes (BTK)";
constexpr const char* kIran = "Iran's provincial codes";
constexpr const char* kIndonesia = "Indonesia's area codes";
constexpr const char* kPhilippines = "the Philippines' area codes (NTC)";
constexpr const char* kJapan = "Japan's area codes (MIC)";
constexpr const char* kGermany = "Germany's Vorwahlen (Bundesnetzagentur)";
constexpr const char* kItaly = "Italy's prefissi (AGCOM), dialled with the 0";
constexpr const char* kFrance = "France's regional digit of the 10-digit numbers (ARCEP)";
constexpr const char* kUk = "the UK's area codes (Ofcom)";
constexpr const char* kNanp = "the North American Numbering Plan";
constexpr const char* kOther = "the country's national numbering plan";

INSTANTIATE_TEST_SUITE_P(
    ShippedRulesTest, DialledCodeTest,
    testing::Values(
        // Same-named places in another state: Aurangabad, Bihar 6186; Raipur, Rajasthan
        // 1481; Bilaspur, Himachal Pradesh 1978; Udaipur, Himachal Pradesh 1909.
        DialledCase{"India Aurangabad Maharashtra", "Aurangabad", "240", kIndia},
        DialledCase{"India Raipur Chhattisgarh", "Raipur", "771", kIndia},
        DialledCase{"India Bilaspur Chhattisgarh", "Bilaspur", "7752", kIndia},
        DialledCase{"India Udaipur Rajasthan", "Udaipur", "294", kIndia},
        DialledCase{"India Hyderabad Telangana", "Hyderabad", "40", kIndia},
        // Variable length: 2 to 4 digits, never the 5-digit grouping of a sample number.
        DialledCase{"India Jabalpur", "Jabalpur", "761", kIndia},
        DialledCase{"India Korba", "Korba", "7759", kIndia},
        DialledCase{"India Dewas", "Dewas", "7272", kIndia},
        DialledCase{"India Kurnool", "Kurnool", "8518", kIndia},
        DialledCase{"India Delhi", "Delhi", "11", kIndia},
        DialledCase{"India Mumbai", "Mumbai", "22", kIndia},
        DialledCase{"India Kolkata", "Kolkata (Calcutta)", "33", kIndia},
        DialledCase{"India Chennai", "Chennai", "44", kIndia},
        DialledCase{"India Bengaluru", "Bengaluru", "80", kIndia},
        DialledCase{"India Pune", "Pune", "20", kIndia},
        DialledCase{"India Rohtak", "Rohtak", "1262", kIndia},
        // State-wide geocoder entries name no city: the city's own code.
        DialledCase{"Mexico Chihuahua", "Chihuahua", "614", kMexico},
        DialledCase{"Mexico Oaxaca", "Oaxaca", "951", kMexico},
        DialledCase{"Mexico Guanajuato", "Guanajuato", "473", kMexico},
        DialledCase{"Mexico Queretaro", "Querétaro", "442", kMexico},
        DialledCase{"Mexico Puebla", "Puebla", "222", kMexico},
        DialledCase{"Mexico Ciudad Juarez", "Ciudad Juárez", "656", kMexico},
        DialledCase{"Mexico Merida", "Mérida", "999", kMexico},
        DialledCase{"Mexico Mexico City", "Mexico City", "55", kMexico},
        DialledCase{"Mexico Guadalajara", "Guadalajara", "33", kMexico},
        DialledCase{"Mexico Monterrey", "Monterrey", "81", kMexico},
        DialledCase{"Mexico Cancun", "Cancún", "998", kMexico},
        DialledCase{"Mexico Tijuana", "Tijuana", "664", kMexico},
        // Jining, Inner Mongolia is 474; Taizhou, Zhejiang 576; Suzhou, Anhui 557;
        // Fuzhou, Jiangxi 794. Guiyang, Zunyi and Anshun share 0851 since 2015.
        DialledCase{"China Jining Shandong", "Jining", "537", kChina},
        DialledCase{"China Taizhou Jiangsu", "Taizhou", "523", kChina},
        DialledCase{"China Suzhou Jiangsu", "Suzhou", "512", kChina},
        DialledCase{"China Fuzhou Fujian", "Fuzhou", "591", kChina},
        DialledCase{"China Chaoyang Liaoning", "Chaoyang", "421", kChina},
        DialledCase{"China Anshun", "Anshun", "851", kChina},
        DialledCase{"China Beijing", "Beijing", "10", kChina},
        DialledCase{"China Shanghai", "Shanghai", "21", kChina},
        DialledCase{"China Guangzhou", "Guangzhou", "20", kChina},
        DialledCase{"China Shenzhen", "Shenzhen", "755", kChina},
        DialledCase{"China Zhongshan", "Zhongshan", "760", kChina},
        DialledCase{"China Urumqi", "Urumqi", "991", kChina},
        DialledCase{"Pakistan Hyderabad Sindh", "Hyderabad, Sindh", "22", kPakistan},
        DialledCase{"Pakistan Karachi", "Karachi", "21", kPakistan},
        DialledCase{"Pakistan Lahore", "Lahore", "42", kPakistan},
        DialledCase{"Pakistan Islamabad", "Islamabad", "51", kPakistan},
        DialledCase{"Pakistan Rawalpindi", "Rawalpindi", "51", kPakistan},
        DialledCase{"Pakistan Peshawar", "Peshawar", "91", kPakistan},
        // Campo Grande, Alagoas 82; Rio Branco, Mato Grosso 65; Belém, Paraíba 83.
        DialledCase{"Brazil Campo Grande", "Campo Grande", "67", kBrazil},
        DialledCase{"Brazil Rio Branco", "Rio Branco", "68", kBrazil},
        DialledCase{"Brazil Belem", "Belém", "91", kBrazil},
        DialledCase{"Brazil Sao Paulo", "São Paulo", "11", kBrazil},
        DialledCase{"Brazil Rio de Janeiro", "Rio de Janeiro", "21", kBrazil},
        DialledCase{"Brazil Brasilia", "Brasília", "61", kBrazil},
        // 3-digit zone codes where the city's own code is longer: Tyumen 8 3452 xx-xx-xx.
        DialledCase{"Russia Moscow", "Moscow", "495", kRussia},
        DialledCase{"Russia Saint Petersburg", "Saint Petersburg", "812", kRussia},
        DialledCase{"Russia Novosibirsk", "Novosibirsk", "383", kRussia},
        DialledCase{"Russia Kazan", "Kazan", "843", kRussia},
        DialledCase{"Russia Tyumen", "Tyumen", "3452", kRussia},
        DialledCase{"Russia Omsk", "Omsk", "3812", kRussia},
        DialledCase{"Russia Volgograd", "Volgograd", "8442", kRussia},
        DialledCase{"Turkey Istanbul", "Istanbul", "212", kTurkey},
        DialledCase{"Turkey Ankara", "Ankara", "312", kTurkey},
        DialledCase{"Turkey Izmir", "Izmir", "232", kTurkey},
        DialledCase{"Turkey Antalya", "Antalya", "242", kTurkey},
        DialledCase{"Iran Tehran", "Tehran", "21", kIran},
        DialledCase{"Iran Mashhad", "Mashhad", "51", kIran},
        DialledCase{"Iran Isfahan", "Isfahan", "31", kIran},
        DialledCase{"Iran Karaj", "Karaj", "26", kIran},
        DialledCase{"Indonesia Jakarta", "Jakarta", "21", kIndonesia},
        DialledCase{"Indonesia Surabaya", "Surabaya", "31", kIndonesia},
        DialledCase{"Indonesia Denpasar", "Denpasar", "361", kIndonesia},
        DialledCase{"Philippines Manila", "Manila", "2", kPhilippines},
        DialledCase{"Philippines Cebu City", "Cebu City", "32", kPhilippines},
        DialledCase{"Philippines Davao", "Davao", "82", kPhilippines},
        // Hamamatsu is 053; 0539 is a smaller part of it.
        DialledCase{"Japan Tokyo", "Tokyo", "3", kJapan},
        DialledCase{"Japan Osaka", "Osaka", "6", kJapan},
        DialledCase{"Japan Nagoya", "Nagoya", "52", kJapan},
        DialledCase{"Japan Hamamatsu", "Hamamatsu", "53", kJapan},
        DialledCase{"Japan Miyazaki", "Miyazaki", "985", kJapan},
        DialledCase{"Germany Berlin", "Berlin", "30", kGermany},
        DialledCase{"Germany Munich", "Munich", "89", kGermany},
        DialledCase{"Germany Frankfurt", "Frankfurt", "69", kGermany},
        DialledCase{"Germany Heidelberg", "Heidelberg", "6221", kGermany},
        DialledCase{"Italy Rome", "Rome", "06", kItaly},
        DialledCase{"Italy Milan", "Milan", "02", kItaly},
        DialledCase{"Italy Naples", "Naples", "081", kItaly},
        DialledCase{"Italy Taormina", "Taormina", "0942", kItaly},
        DialledCase{"France Paris", "Paris", "1", kFrance},
        DialledCase{"France Lyon", "Lyon", "4", kFrance},
        DialledCase{"UK London", "London", "20", kUk},
        DialledCase{"UK Birmingham", "Birmingham", "121", kUk},
        DialledCase{"UK Aberdeen", "Aberdeen", "1224", kUk},
        DialledCase{"USA Seattle", "Seattle, WA", "206", kNanp},
        DialledCase{"USA New York", "New York, NY", "212", kNanp},
        DialledCase{"USA Los Angeles", "Los Angeles, CA", "213", kNanp},
        DialledCase{"Canada Toronto", "Toronto, ON", "416", kNanp},
        DialledCase{"Canada Vancouver", "Vancouver, BC", "604", kNanp},
        // Kazakhstan 7262 Taraz, not its sample's 72622; Sri Lanka's 2-digit codes, not
        // with the operator's digit; Ukraine's codes since 2009.
        DialledCase{"Kazakhstan Taraz", "Taraz", "7262", kOther},
        DialledCase{"Kazakhstan Turkestan", "Turkestan", "72533", kOther},
        DialledCase{"Kazakhstan Almaty", "Almaty", "727", kOther},
        DialledCase{"Sri Lanka Colombo", "Colombo", "11", kOther},
        DialledCase{"Ukraine Kyiv", "Kyiv", "44", kOther},
        DialledCase{"Ukraine Lviv", "Lviv", "32", kOther},
        DialledCase{"Ukraine Rivne", "Rivne", "362", kOther},
        DialledCase{"Thailand Chon Buri", "Chon Buri", "38", kOther},
        DialledCase{"Thailand Chiang Mai", "Chiang Mai", "53", kOther},
        DialledCase{"Switzerland Zurich", "Zurich", "44", kOther},
        DialledCase{"Bangladesh Rajshahi", "Rajshahi", "721", kOther},
        DialledCase{"Argentina Buenos Aires", "Buenos Aires", "11", kOther},
        DialledCase{"Argentina Cordoba", "Córdoba", "351", kOther},
        DialledCase{"Argentina Ushuaia", "Ushuaia", "2901", kOther},
        DialledCase{"Ecuador Esmeraldas", "Esmeraldas", "6", kOther},
        DialledCase{"Kenya Nairobi", "Nairobi", "20", kOther},
        DialledCase{"Colombia Bogota", "Bogotá", "601", kOther}),
    test::NameFromWhat());

}  // namespace
}  // namespace quorlith

package umbrine.probes;

import com.harvail.zolk.consts.Code;
import com.toskel.agency.AgencyActivity;
import java.lang.reflect.Field;
import java.lang.reflect.Modifier;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Type;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.Vector;
import java.util.stream.Collectors;

/**
 * Makes values in which a mix-up shows, and describes values as text.
 *
 * <p>Every value has a name and a number. A text is its name, and an int or a code its number; a
 * long is its number with the bits 31 and 32 set. A field's number is the length of its name.
 */
final class Samples {
    private static final long HIGH_BITS = 3L << 31;

    private final Map<String, String> given = new HashMap<>();

    /** Each override reads "name=value"; the value "null" is allowed for objects. */
    Samples(String... overrides) {
        for (String override : overrides) {
            String[] sides = override.split("=", 2);
            given.put(sides[0], sides[1]);
        }
    }

    Object make(Type type, String name, int number) throws ReflectiveOperationException {
        String value = given.get(name);
        if ("null".equals(value))
            return null;
        if (type == String.class)
            return value != null ? value : name;
        if (type == String[].class)
            return value.isEmpty() ? new String[0] : value.split(",", -1);
        if (type == boolean.class)
            return value != null ? value.equals("true") : number % 2 == 1;
        if (type == long.class)
            return value != null ? Long.parseLong(value) : HIGH_BITS + number;
        if (type == float.class)
            return value != null ? Float.parseFloat(value) : -number - 0.9f;
        if (type == double.class)
            return number + 0.5;
        if (type == byte[].class)
            return new byte[] {1, 2, 3, 4, 5, 6, 7, 8, 9};
        if (type == AgencyActivity.class)
            return ScriptedSdk.INSTANCE;
        if (type instanceof ParameterizedType collection)
            return makeCollection(collection, name);

        int whole = value != null ? Integer.parseInt(value) : number;
        if (type == int.class)
            return whole;
        Class<?> record = (Class<?>) type;
        if (record.getSuperclass() == Code.class) {
            return record.getMethod("getEnum", int.class).invoke(null, whole);
        }
        return fill(record.getConstructor().newInstance());
    }

    Object fill(Object record) throws ReflectiveOperationException {
        for (Field field : fieldsOf(record)) {
            String name = field.getName();
            field.set(record, make(field.getGenericType(), name, name.length()));
        }
        return record;
    }

    private Object makeCollection(ParameterizedType type, String name)
        throws ReflectiveOperationException {
        if (type.getRawType() == HashMap.class)
            return new HashMap<>(Map.of("a", "1", "b", "2"));
        if (type.getRawType() == ArrayList.class)
            return new ArrayList<>(List.of("x", "y"));
        Vector<Object> items = new Vector<>();
        for (int i = Integer.parseInt(given.getOrDefault(name, "1")); i > 0; i--) {
            items.add(make(type.getActualTypeArguments()[0], "item", i));
        }
        return items;
    }

    /** A record lists its fields by name, leaving out null, zero and empty ones. */
    static String describe(Object value) {
        if (value instanceof Code code)
            return code.getClass().getSimpleName() + "." + code.val();
        if (value instanceof byte[] bytes)
            return Arrays.toString(bytes).replace(" ", "");
        if (value instanceof Object[] array)
            return describe(Arrays.asList(array));
        if (value instanceof Map<?, ?> map)
            return new TreeMap<>(map).toString();
        if (value instanceof Collection<?> items)
            return "[" + describeAll(items) + "]";
        if (value == null || value.getClass().getPackageName().equals("java.lang")) {
            return String.valueOf(value);
        }
        return describeRecord(value);
    }

    static String describeAll(Collection<?> values) {
        return values.stream().map(Samples::describe).collect(Collectors.joining(", "));
    }

    private static String describeRecord(Object record) {
        Map<String, String> parts = new TreeMap<>();
        for (Field field : fieldsOf(record)) {
            String name = field.getName();
            try {
                String text = describe(field.get(record));
                if (List.of("", "0", "null").contains(text))
                    continue;
                parts.put(name, text.equals(name) ? name : name + "=" + text);
            } catch (IllegalAccessException impossible) {
                throw new AssertionError(impossible);
            }
        }
        return record.getClass().getSimpleName() + "{" + String.join(" ", parts.values()) + "}";
    }

    private static List<Field> fieldsOf(Object record) {
        return Arrays.stream(record.getClass().getFields())
            .filter(field -> !Modifier.isStatic(field.getModifiers()))
            .toList();
    }
}
